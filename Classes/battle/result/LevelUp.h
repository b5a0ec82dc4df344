#pragma once

#include "battle/result/BattleRewards.h"
#include "core/Engine.h"

namespace kvor {

/// The level-up popup.
class LevelUp : public Layer {
public:
    static Ref<LevelUp> create();
    bool init();

    bool InitData(const LevelChange& change);
};

}  // namespace kvor

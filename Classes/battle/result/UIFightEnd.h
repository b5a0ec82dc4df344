#pragma once

#include "battle/result/BattleRewards.h"
#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The result screen of a battle.
class UIFightEnd : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::BattleResult;

    static Ref<UIFightEnd> create();
    bool init();

    bool InitData(const BattleRewards& rewards);
    void SetIsRankLvUp(bool rankRose);
    void Quit();
};

}  // namespace kvor

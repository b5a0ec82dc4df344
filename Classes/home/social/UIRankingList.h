#pragma once

#include "core/Engine.h"

namespace kvor {

/// The arena ranking.
class UIRankingList : public Layer {
public:
    static Ref<UIRankingList> create();
    bool init();
};

}  // namespace kvor

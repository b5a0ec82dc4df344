#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// Holds the league's pages.
class UIPvpContentLayer : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::League;

    static Ref<UIPvpContentLayer> create();
    bool init();
};

}  // namespace kvor

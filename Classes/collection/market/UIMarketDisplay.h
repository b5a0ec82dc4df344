#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The frame of the market: its tabs and counters.
class UIMarketDisplay : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Market;

    static Ref<UIMarketDisplay> create();
    bool init();

    void EnterPage(int page);
    /// For the bottom bar: closes the open draw result by its back button, or else shows the draws.
    void returnToDraws();
    void setGoldDisplay(int gold);
    void setMoneyDisplay(int money);
};

}  // namespace kvor

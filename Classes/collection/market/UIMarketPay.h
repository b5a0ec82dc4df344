#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The recharge dialog.
class UIMarketPay : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Recharge;

    static Ref<UIMarketPay> create();
    bool init();
};

}  // namespace kvor

#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The gifts for logging in on several days.
class DailyLogin : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::DailyLogin;

    static Ref<DailyLogin> create();
    bool init();
};

}  // namespace kvor

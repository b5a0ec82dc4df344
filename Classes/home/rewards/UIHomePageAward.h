#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The awards page: rewards, daily tasks and achievements.
class UIHomePageAward : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Awards;

    static Ref<UIHomePageAward> create();
    bool init();

    void serverMessageForGain();
    void setGoldDisplay();
};

}  // namespace kvor

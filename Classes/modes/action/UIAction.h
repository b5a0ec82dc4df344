#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The page of the daily action battles.
class UIAction : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::ActionBattles;

    static Ref<UIAction> create();
    bool init();

    void initActionCallback();
    void ResetOK();
};

}  // namespace kvor

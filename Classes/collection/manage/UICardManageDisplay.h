#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The frame of card management: its tabs and filters.
class UICardManageDisplay : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::CardManagement;

    static Ref<UICardManageDisplay> create();
    bool init();

    void ResetAllSort();
    void formationMenuCallBack();
    void menuProduceCallBack();
    void onBtnUpgrate();
    void onBtnSell();
};

}  // namespace kvor

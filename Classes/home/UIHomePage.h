#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The home page.
class UIHomePage : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Home;
    static constexpr int kSceneTag = 5;

    static Ref<UIHomePage> create();
    bool init();

    void setGoldShow();
    void setMoneyShow();
    void setEnergyShow();
    void ShowDailyLoginRemind();
    void HideDailyLoginRemind();
    void ReloadChat();
    void menuAwardCallBack();
    void addAwardParticle(Node* particle);
    void removeAttendanceDot();
};

}  // namespace kvor

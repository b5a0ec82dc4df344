#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

/// The pause dialog of a battle: give up, quick end, resume, and the sound and music switches.
class UIFightOption : public ModalLayer {
public:
    static Ref<UIFightOption> create();
    UIFightOption();
    bool init();

    void onExit() override;

private:
    void buildPanel();
    void addCommand(const Ref<MenuItem>& button, float x, Ordinal caption, Ordinal tag);
    MenuItem* addSwitch(float x, Ordinal caption, Ordinal tag, MenuCallback callback);

    void onBtnGiveup();
    void confirmGiveup();
    void onBtnQuickEnd();
    void onBtnResume();
    void onBtnSound(MenuItem* item);
    void onBtnMusic(MenuItem* item);

    Menu* menu_ = nullptr;
};

}  // namespace kvor

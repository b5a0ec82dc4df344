#include "home/UIHomePage.h"

namespace kvor {

Ref<UIHomePage> UIHomePage::create() {
    return makeInitialised<UIHomePage>();
}

bool UIHomePage::init() {
    // TODO: not built yet
    return true;
}

void UIHomePage::setGoldShow() {
    // TODO: not built yet
}

void UIHomePage::setMoneyShow() {
    // TODO: not built yet
}

void UIHomePage::setEnergyShow() {
    // TODO: not built yet
}

void UIHomePage::ShowDailyLoginRemind() {
    // TODO: not built yet
}

void UIHomePage::HideDailyLoginRemind() {
    // TODO: not built yet
}

void UIHomePage::ReloadChat() {
    // TODO: not built yet
}

void UIHomePage::menuAwardCallBack() {
    // TODO: not built yet
}

void UIHomePage::addAwardParticle(Node*) {
    // TODO: not built yet
}

void UIHomePage::removeAttendanceDot() {
    // TODO: not built yet
}

}  // namespace kvor

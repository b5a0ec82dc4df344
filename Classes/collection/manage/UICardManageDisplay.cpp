#include "collection/manage/UICardManageDisplay.h"

namespace kvor {

Ref<UICardManageDisplay> UICardManageDisplay::create() {
    return makeInitialised<UICardManageDisplay>();
}

bool UICardManageDisplay::init() {
    // TODO: not built yet
    return true;
}

void UICardManageDisplay::ResetAllSort() {
    // TODO: not built yet
}

void UICardManageDisplay::formationMenuCallBack() {
    // TODO: not built yet
}

void UICardManageDisplay::menuProduceCallBack() {
    // TODO: not built yet
}

void UICardManageDisplay::onBtnUpgrate() {
    // TODO: not built yet
}

void UICardManageDisplay::onBtnSell() {
    // TODO: not built yet
}

}  // namespace kvor

#include "modes/action/UIAction.h"

namespace kvor {

Ref<UIAction> UIAction::create() {
    return makeInitialised<UIAction>();
}

bool UIAction::init() {
    // TODO: not built yet
    return true;
}

void UIAction::initActionCallback() {
    // TODO: not built yet
}

void UIAction::ResetOK() {
    // TODO: not built yet
}

}  // namespace kvor

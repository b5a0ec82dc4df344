#include "home/other/UIother.h"

namespace kvor {

Ref<UIother> UIother::create() {
    return makeInitialised<UIother>();
}

bool UIother::init() {
    // TODO: not built yet
    return true;
}

void UIother::SetLayerVisible(bool) {
    // TODO: not built yet
}

void UIother::SetNewMailNumDisplay(int) {
    // TODO: not built yet
}

void UIother::disableBindEntry() {
    // TODO: not built yet
}

void UIother::ChangeBindBtn(int) {
    // TODO: not built yet
}

void UIother::Logout() {
    // TODO: not built yet
}

void UIother::KickOffCallback() {
    // TODO: not built yet
}

}  // namespace kvor

#include "modes/pvp/UICountDown.h"

namespace kvor {

Ref<UICountDown> UICountDown::create(float seconds) {
    return makeInitialised<UICountDown>(seconds);
}

bool UICountDown::init(float) {
    // TODO: not built yet
    return true;
}

void UICountDown::Hide() {
    // TODO: not built yet
}

}  // namespace kvor

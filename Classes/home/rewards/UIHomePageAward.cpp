#include "home/rewards/UIHomePageAward.h"

namespace kvor {

Ref<UIHomePageAward> UIHomePageAward::create() {
    return makeInitialised<UIHomePageAward>();
}

bool UIHomePageAward::init() {
    // TODO: not built yet
    return true;
}

void UIHomePageAward::serverMessageForGain() {
    // TODO: not built yet
}

void UIHomePageAward::setGoldDisplay() {
    // TODO: not built yet
}

}  // namespace kvor

#include "battle/result/UIFightFailed.h"

namespace kvor {

Ref<UIFightFailed> UIFightFailed::create() {
    return makeInitialised<UIFightFailed>();
}

bool UIFightFailed::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

#include "home/social/UIEmail.h"

namespace kvor {

Ref<UIEmail> UIEmail::create() {
    return makeInitialised<UIEmail>();
}

bool UIEmail::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

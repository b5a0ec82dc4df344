#include "entry/account/UIRegistAndroid.h"

namespace kvor {

Ref<UIRegistAndroid> UIRegistAndroid::create(UIType type) {
    return makeInitialised<UIRegistAndroid>(type);
}

bool UIRegistAndroid::init(UIType) {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

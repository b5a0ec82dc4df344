#include "home/bars/TopBarInfo.h"

namespace kvor {

Ref<TopBarInfo> TopBarInfo::create() {
    return makeInitialised<TopBarInfo>();
}

bool TopBarInfo::init() {
    // TODO: not built yet
    return true;
}

void TopBarInfo::ChangeFragment(int, int, int) {
    // TODO: not built yet
}

}  // namespace kvor

#include "collection/produce/UICardManageUpgrade.h"

namespace kvor {

Ref<UICardManageUpgrade> UICardManageUpgrade::create() {
    return makeInitialised<UICardManageUpgrade>();
}

bool UICardManageUpgrade::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

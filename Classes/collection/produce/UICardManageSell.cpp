#include "collection/produce/UICardManageSell.h"

namespace kvor {

Ref<UICardManageSell> UICardManageSell::create() {
    return makeInitialised<UICardManageSell>();
}

bool UICardManageSell::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

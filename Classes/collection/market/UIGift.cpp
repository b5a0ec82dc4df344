#include "collection/market/UIGift.h"

namespace kvor {

Ref<UIGift> UIGift::create() {
    return makeInitialised<UIGift>();
}

bool UIGift::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

#include "collection/team/UICardManage.h"

namespace kvor {

Ref<UICardManage> UICardManage::create() {
    return makeInitialised<UICardManage>();
}

bool UICardManage::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

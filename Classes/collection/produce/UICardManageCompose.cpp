#include "collection/produce/UICardManageCompose.h"

namespace kvor {

Ref<UICardManageCompose> UICardManageCompose::create() {
    return makeInitialised<UICardManageCompose>();
}

bool UICardManageCompose::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

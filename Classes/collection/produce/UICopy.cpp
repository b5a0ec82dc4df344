#include "collection/produce/UICopy.h"

namespace kvor {

Ref<UICopy> UICopy::create() {
    return makeInitialised<UICopy>();
}

bool UICopy::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

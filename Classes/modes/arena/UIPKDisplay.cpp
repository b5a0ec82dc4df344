#include "modes/arena/UIPKDisplay.h"

namespace kvor {

Ref<UIPKDisplay> UIPKDisplay::create() {
    return makeInitialised<UIPKDisplay>();
}

bool UIPKDisplay::init() {
    // TODO: not built yet
    return true;
}

int UIPKDisplay::getLayerIndex() {
    // TODO: not built yet
    return 0;
}

Layer* UIPKDisplay::getChildLayer() {
    // TODO: not built yet
    return nullptr;
}

}  // namespace kvor

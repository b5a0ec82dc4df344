#include "modes/league/UIPvpContentLayer.h"

namespace kvor {

Ref<UIPvpContentLayer> UIPvpContentLayer::create() {
    return makeInitialised<UIPvpContentLayer>();
}

bool UIPvpContentLayer::init() {
    // TODO: not built yet
    return true;
}

void UIPvpContentLayer::pushLayer(EPvpChildLayer) {
    // TODO: not built yet
}

}  // namespace kvor

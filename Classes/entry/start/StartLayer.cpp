#include "entry/start/StartLayer.h"

namespace kvor {

Ref<StartLayer> StartLayer::create() {
    return makeInitialised<StartLayer>();
}

bool StartLayer::init() {
    // TODO: not built yet
    return true;
}

void StartLayer::EnterGame() {
    // TODO: not built yet
}

void StartLayer::enterGameError() {
    // TODO: not built yet
}

}  // namespace kvor

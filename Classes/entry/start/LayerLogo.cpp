#include "entry/start/LayerLogo.h"

namespace kvor {

Ref<LayerLogo> LayerLogo::create() {
    return makeInitialised<LayerLogo>();
}

bool LayerLogo::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

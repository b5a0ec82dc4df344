#include "modes/pvp/PVPPlatform.h"

namespace kvor {

Ref<PVPPlatform> PVPPlatform::create() {
    return makeInitialised<PVPPlatform>();
}

bool PVPPlatform::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

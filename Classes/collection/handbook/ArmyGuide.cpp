#include "collection/handbook/ArmyGuide.h"

namespace kvor {

Ref<ArmyGuide> ArmyGuide::create() {
    return makeInitialised<ArmyGuide>();
}

bool ArmyGuide::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

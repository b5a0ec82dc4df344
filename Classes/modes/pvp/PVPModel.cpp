/*
 * Creates a node whose elapsed time starts at zero.
 */
#include "modes/pvp/PVPModel.h"

namespace kvor {

Ref<PVPModel> PVPModel::create() {
    return makeInitialised<PVPModel>();
}

bool PVPModel::init() {
    elapsed_ = 0;
    return true;
}

}  // namespace kvor

#include "modes/pvp/PVPModel.h"

namespace kvor {

Ref<PVPModel> PVPModel::create() {
    return makeInitialised<PVPModel>();
}

bool PVPModel::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

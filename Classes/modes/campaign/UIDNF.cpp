#include "modes/campaign/UIDNF.h"

namespace kvor {

Ref<UIDNF> UIDNF::create() {
    return makeInitialised<UIDNF>();
}

bool UIDNF::init() {
    // TODO: not built yet
    return true;
}

void UIDNF::ReloadTableView(int) {
    // TODO: not built yet
}

void UIDNF::PrepareToFight(int, int) {
    // TODO: not built yet
}

}  // namespace kvor

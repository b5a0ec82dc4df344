#include "modes/arena/UIPK.h"

namespace kvor {

Ref<UIPK> UIPK::create() {
    return makeInitialised<UIPK>();
}

bool UIPK::init() {
    // TODO: not built yet
    return true;
}

void UIPK::SetRankInfo() {
    // TODO: not built yet
}

void UIPK::SetPKPointsDisplay() {
    // TODO: not built yet
}

void UIPK::BuyTimeSuccess() {
    // TODO: not built yet
}

void UIPK::OnPK() {
    // TODO: not built yet
}

}  // namespace kvor

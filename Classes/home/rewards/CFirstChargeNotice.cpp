#include "home/rewards/CFirstChargeNotice.h"

namespace kvor {

Ref<CFirstChargeNotice> CFirstChargeNotice::create() {
    return makeInitialised<CFirstChargeNotice>();
}

bool CFirstChargeNotice::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

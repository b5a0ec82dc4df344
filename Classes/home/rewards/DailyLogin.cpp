#include "home/rewards/DailyLogin.h"

namespace kvor {

Ref<DailyLogin> DailyLogin::create() {
    return makeInitialised<DailyLogin>();
}

bool DailyLogin::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

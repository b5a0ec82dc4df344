#include "home/rewards/DailyAttendance.h"

namespace kvor {

Ref<DailyAttendance> DailyAttendance::create() {
    return makeInitialised<DailyAttendance>();
}

bool DailyAttendance::init() {
    // TODO: not built yet
    return true;
}

bool DailyAttendance::IsHaveNewSign() {
    // TODO: not built yet
    return false;
}

}  // namespace kvor

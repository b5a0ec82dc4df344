#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {

int Service::grainOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::saveGainOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::saveDailyGainOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::saveAchievementGainOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::PushGainOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::LoginGainOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::SaveLoginGainOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::DailyLoginRemindOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::AttendanceDataOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::AttendanceRewardOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

}  // namespace kvor

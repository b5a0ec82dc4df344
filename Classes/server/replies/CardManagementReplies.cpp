#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {

int Service::TeamDataOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::teamsListOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::CardGroupAddOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::BuyTeamOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::upCardOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::sellCardOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::composeCardOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::getFragmentOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::CopyCardOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::CopyCardTimeOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::ResetCopyTimeOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

}  // namespace kvor

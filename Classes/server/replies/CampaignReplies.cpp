#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {

int Service::beginMissionOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::grainMissionOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

}  // namespace kvor

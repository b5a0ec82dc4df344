#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {

int Service::menuOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::announcementOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::getServiceInfoOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::ServerListOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::NewReportOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::noticeOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

}  // namespace kvor

#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {

int Service::signOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::registOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::bindOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::getUDIDOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::checkSessionIDOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::ChangePasswordOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::kickOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::kickOffOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::WenDaroSessionIDOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::PPCheckKeyOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::ASCheckKeyOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::KYCheckKeyOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

}  // namespace kvor

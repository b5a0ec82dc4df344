#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {

int Service::cardsListOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::cardHandBookOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

}  // namespace kvor

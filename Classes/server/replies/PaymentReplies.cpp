#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {

int Service::chargeOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::charge30DaysOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::AppStoreOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::Nd91PurchaseOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::WenDaroPriceListOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::WenDaroOrderOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::WendaroPayOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::PPPayOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::ASPayOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::paymentOrderOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

int Service::priceListOK(const ServiceMessage& /*reply*/) {
    // TODO: not built yet
    return kApplied;
}

}  // namespace kvor

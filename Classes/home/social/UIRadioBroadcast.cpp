#include "home/social/UIRadioBroadcast.h"

namespace kvor {

void UIRadioBroadcast::CreateRadioBroadcast(Color) {
    // TODO: not built yet
}

void UIRadioBroadcast::CreateRadioBroadcastDrawCard() {
    // TODO: not built yet
}

}  // namespace kvor

#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The banner that scrolls one broadcast across the top of the screen and then closes itself.
class UIRadioBroadcast : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Broadcast;

    /// Each takes the first record off `broadcastQueue` and shows it, unless a banner is up already.
    static void CreateRadioBroadcast(Color color);
    static void CreateRadioBroadcastDrawCard();
    static void CloseRadioBroadcast();

    explicit UIRadioBroadcast(const Ref<Node>& message);
};

}  // namespace kvor

#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The banner that scrolls one broadcast across the screen.
class UIRadioBroadcast : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Broadcast;

    static void CreateRadioBroadcast(Color color);
    static void CreateRadioBroadcastDrawCard();
};

}  // namespace kvor

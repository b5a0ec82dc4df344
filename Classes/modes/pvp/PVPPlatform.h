#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The list of opponents for a real-time match.
class PVPPlatform : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::PvpList;

    static Ref<PVPPlatform> create();
    bool init();
};

}  // namespace kvor

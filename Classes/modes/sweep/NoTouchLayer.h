#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// Swallows every touch for as long as it exists.
class NoTouchLayer : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::TouchBlocker;

    /// The blocker is in the running scene and registered when this returns.
    static NoTouchLayer* create();
    static void DestroyLayer();

    bool ccTouchBegan(const Touch& /*touch*/) override { return true; }
};

}  // namespace kvor

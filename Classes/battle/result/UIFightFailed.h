#pragma once

#include "core/Engine.h"

namespace kvor {

/// Advice after a defeat, with buttons that lead to the screens it speaks of.
class UIFightFailed : public Layer {
public:
    static Ref<UIFightFailed> create();
    bool init();
};

}  // namespace kvor

#pragma once

#include "core/Engine.h"

namespace kvor {

/// The splash screen.
class LayerLogo : public Layer {
public:
    static Ref<LayerLogo> create();
    bool init();
};

}  // namespace kvor

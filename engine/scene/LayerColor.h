#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static Ref<LayerColor> create(Color color, int opacity);
    static Ref<LayerColor> create(Color color, int opacity, Size size);
};

}  // namespace engine

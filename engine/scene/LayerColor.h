#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static Ref<LayerColor> create(Color color, int opacity);
    static Ref<LayerColor> create(Color color, int opacity, Size size);

    /// A veil over the whole window keeps the wheel from the lists beneath it.
    bool wheelTurned(Point location, float notches) override;

protected:
    void draw(Renderer& renderer) override;
};

}  // namespace engine

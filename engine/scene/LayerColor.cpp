/*
 * Fills its content rectangle, and answers for the wheel only as a veil that covers the window.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Ref<LayerColor> LayerColor::create(Color color, int opacity) {
    return create(color, opacity, winSize());
}

Ref<LayerColor> LayerColor::create(Color color, int opacity, Size size) {
    auto layer = make<LayerColor>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    layer->setContentSize(size);
    return layer;
}

bool LayerColor::wheelTurned(Point location, float /*notches*/) {
    // Both sides must reach the window's: at 1136 by 640, a layer of 1136 by 600 lets the wheel
    // through, as does one with opacity 0.
    return opacity() > 0 && width() >= winSize().width && height() >= winSize().height &&
           containsWorldPoint(location);
}

void LayerColor::draw(Renderer& renderer) {
    renderer.fillRect({{}, contentSize()});
}

}  // namespace engine

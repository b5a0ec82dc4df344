/*
 * A layer keeps its listening choices in its own fields and is registered with the dispatchers
 * while it runs. Changes made outside the scene are only remembered, and onEnter registers from
 * them; onExit withdraws the layer but leaves the fields, so entering again restores the same
 * listening.
 */
#include "engine/scene/Layer.h"

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Ref<Layer> Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    Node::setContentSize(winSize());
    Node::setAnchor(Anchor::Centre);
    setPlacedByCorner(true);
}

void Layer::listenToTouches(Ordinal priority, Swallow swallow) {
    touchPriority_ = priority;
    swallow_ = swallow;
    touchEnabled_ = true;
    if (isRunning())
        touchDispatcher().add(*this, touchPriority_, swallow_);
}

void Layer::setTouchPriority(Ordinal priority) {
    // The exchange stores the new priority even when touches are off, so a later enabling uses it.
    if (std::exchange(touchPriority_, priority) != priority && touchEnabled_)
        listenToTouches(priority, swallow_);
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled)
        return;
    // touchEnabled_ is already set by the exchange; listenToTouches registers only if the layer is
    // running.
    if (enabled)
        listenToTouches(touchPriority_, swallow_);
    else
        touchDispatcher().remove(*this);
}

void Layer::setKeysEnabled(bool enabled) {
    if (std::exchange(keysEnabled_, enabled) == enabled || !isRunning())
        return;
    if (enabled)
        keyDispatcher().add(*this);
    else
        keyDispatcher().remove(*this);
}

// Registers before the children do, so that they win a tie of priorities.
void Layer::onEnter() {
    if (touchEnabled_)
        touchDispatcher().add(*this, touchPriority_, swallow_);
    if (keysEnabled_)
        keyDispatcher().add(*this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_)
        touchDispatcher().remove(*this);
    if (keysEnabled_)
        keyDispatcher().remove(*this);
    Node::onExit();
}

}  // namespace engine

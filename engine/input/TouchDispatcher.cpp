/*
 * Keeps two records: listeners sorted by priority, and one gesture per finger id with the layers
 * that accepted it. A gesture is built by begin, updated by move, and taken out by end or cancel;
 * the last three reach the layers through deliver. The wheel uses neither record and walks the
 * running scene instead.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

// Depth first, last child first and children before their parent; a hidden node shuts out its
// whole subtree. True stops the search.
bool offerWheel(Node& node, Point location, float notches) {
    if (!node.isVisible())
        return false;
    const auto& children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (offerWheel(**child, location, notches))
            return true;
    }
    auto* layer = dynamic_cast<Layer*>(&node);
    return layer && layer->wheelTurned(location, notches);
}

}  // namespace

void TouchDispatcher::add(Layer& layer, int priority, Swallow swallow) {
    // Also drops listeners whose layer is gone.
    std::erase_if(listeners_, [&layer](const Listener& each) { return !each.layer || each.layer == &layer; });
    // The lower bound puts a newcomer ahead of its equals: adding 5 to priorities 0, 5, 5 inserts
    // at index 1.
    listeners_.insert(std::ranges::lower_bound(listeners_, priority, {}, &Listener::priority),
                      {&layer, priority, swallow});
}

void TouchDispatcher::remove(const Layer& layer) {
    std::erase_if(listeners_, [&layer](const Listener& each) { return each.layer == &layer; });
    // Running gestures forget the layer too, so adding it again does not bring its old touches
    // back.
    for (auto& entry : gestures_)
        std::erase(entry.second.takers, &layer);
}

bool TouchDispatcher::isListening(const Layer* layer) const {
    return layer && std::ranges::any_of(listeners_, [layer](const Listener& each) { return each.layer == layer; });
}

void TouchDispatcher::begin(Point location, int id) {
    // If the id is still in use, its former takers get a cancel before the new touch starts.
    cancel(id);
    const Touch touch{id, location, location, location};
    gestures_[id] = {touch, {}};

    const std::vector<Listener> present = listeners_;
    for (const Listener& listener : present) {
        Layer* layer = listener.layer;
        if (!isListening(layer) || !layer->ccTouchBegan(touch))
            continue;
        // The layer may have left during ccTouchBegan; then it takes nothing, though its swallow
        // below still applies.
        if (isListening(layer))
            gestures_[id].takers.emplace_back(layer);
        if (listener.swallow == Swallow::Yes)
            return;
    }
}

void TouchDispatcher::move(Point location, int id) {
    const auto found = gestures_.find(id);
    if (found == gestures_.end())
        return;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    deliver(found->second, &Layer::ccTouchMoved);
}

void TouchDispatcher::end(Point location, int id) {
    // Extracted before delivery, so a handler that begins a touch with this id starts a fresh
    // gesture.
    if (auto entry = gestures_.extract(id)) {
        Touch& touch = entry.mapped().touch;
        touch.previousLocation = std::exchange(touch.location, location);
        deliver(std::move(entry.mapped()), &Layer::ccTouchEnded);
    }
}

void TouchDispatcher::cancel(int id) {
    if (auto entry = gestures_.extract(id))
        deliver(std::move(entry.mapped()), &Layer::ccTouchCancelled);
}

// Takes its own copy of the gesture, since handlers change the original.
void TouchDispatcher::deliver(Gesture gesture, void (Layer::*handler)(const Touch&)) const {
    for (Layer* layer : gesture.takers) {
        if (isListening(layer))
            (layer->*handler)(gesture.touch);
    }
}

void TouchDispatcher::turnWheel(Point location, float notches) {
    if (Scene* scene = director().runningScene())
        offerWheel(*scene, location, notches);
}

TouchDispatcher& touchDispatcher() {
    return immortal<TouchDispatcher>();
}

}  // namespace engine

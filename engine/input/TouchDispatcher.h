#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Layer;

/// Offers each new touch to the listening layers in order of priority, and sends the rest of it to
/// those that accepted. Layers may come and go at any moment; they are held weakly.
class TouchDispatcher {
public:
    /// Locations are in design points, y upward. Events of a touch that has not begun are ignored.
    void begin(Point location, int id = 0);
    void move(Point location, int id = 0);
    void end(Point location, int id = 0);
    void cancel(int id = 0);
    /// Offers the turn of a mouse wheel (positive is away from the user) to the visible layers, topmost first.
    void turnWheel(Point location, float notches);

    /// For `Layer`. Adding a layer again moves it, and it keeps the touches it has accepted.
    void add(Layer& layer, int priority, Swallow swallow);
    void remove(const Layer& layer);

private:
    struct Listener {
        Weak<Layer> layer;
        int priority;
        Swallow swallow;
    };
    struct Gesture {
        Touch touch;
        std::vector<Weak<Layer>> takers;
    };

    bool isListening(const Layer* layer) const;
    void deliver(Gesture gesture, void (Layer::*handler)(const Touch&)) const;

    std::vector<Listener> listeners_;
    std::map<int, Gesture> gestures_;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine

#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node, placed by its corner and scaled about its centre, that can take touches and keys.
class Layer : public Node {
public:
    static Ref<Layer> create();
    Layer();

    /// Takes touches whenever the layer is in the running scene. The lower priority number is asked
    /// first, and on a tie the layer registered last. Calling it again registers anew.
    void listenToTouches(Ordinal priority, Swallow swallow);
    void setTouchPriority(Ordinal priority);
    int touchPriority() const { return touchPriority_; }
    /// Suspends and resumes listening, keeping the priority.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeysEnabled(bool enabled);

    /// Answers whether the rest of this touch is wanted.
    virtual bool ccTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void ccTouchMoved(const Touch& /*touch*/) {}
    virtual void ccTouchEnded(const Touch& /*touch*/) {}
    virtual void ccTouchCancelled(const Touch& /*touch*/) {}
    /// Answers whether the turn of the mouse wheel is used up; asked of visible layers, listening or not.
    virtual bool wheelTurned(Point /*location*/, float /*notches*/) { return false; }
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    int touchPriority_ = 0;
    Swallow swallow_ = Swallow::No;
    bool touchEnabled_ = false;
    bool keysEnabled_ = false;
};

}  // namespace engine

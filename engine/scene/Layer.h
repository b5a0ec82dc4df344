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
    int touchPriority() const;
    /// Suspends and resumes listening, keeping the priority.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    void setKeysEnabled(bool enabled);

    /// Answers whether the rest of this touch is wanted.
    virtual bool ccTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void ccTouchMoved(const Touch& /*touch*/) {}
    virtual void ccTouchEnded(const Touch& /*touch*/) {}
    virtual void ccTouchCancelled(const Touch& /*touch*/) {}
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

    void onEnter() override;
    void onExit() override;
};

}  // namespace engine

#pragma once

#include "home/tutorial/GuideScript.h"

namespace kvor {

/// The tutorial's hand, which shows a tap with a ripple and a drag with a trail.
class GuideFinger : public Layer {
public:
    static Ref<GuideFinger> create(const GuideGesture& gesture);
    explicit GuideFinger(const GuideGesture& gesture);

    /// Repeats the gesture for ever and tells each time that the hand has lifted.
    void repeat(const Callback<Node*>& onLift);
    void playOnce(const Callback<Node*>& onDone);
    const GuideGesture& gesture() const { return gesture_; }

private:
    Point fingertip() const;
    Ref<Action> approach() const;
    Ref<Action> drag(const Callback<Node*>& onLift);
    Ref<Action> tap(const Callback<Node*>& onLift);

    void showRipple();
    void OnActFingerMoveStart();
    void OnActFingerMoveEnd();
    void OnUpdate();

    GuideGesture gesture_;
    Sprite* hand_;
    Node* trail_ = nullptr;
};

}  // namespace kvor

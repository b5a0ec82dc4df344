/*
 * Animates the tutorial's hand as a chain of actions built from one gesture. A gesture with a
 * target becomes a drag with a particle trail, one without becomes a tap with a ripple. The trail
 * exists between the start and end callbacks of a drag, and the scheduled update keeps it at the
 * fingertip meanwhile.
 */
#include "home/tutorial/GuideFinger.h"

#include "engine/animation/ParticleSystem.h"

namespace kvor {
namespace {

constexpr const char* kHandPicture = "artresource/UI/1a025_1.png";
constexpr const char* kTrailPicture = "artresource/anim/point_01.png";
constexpr const char* kRipplePicture = "artresource/anim/point_02.png";

// From the hand's position to the tip of its finger: a hand at {100, 100} touches {66, 144}.
constexpr Point kFingertip{-34, 44};
constexpr Point kOutOfSight{-1000, -1000};
constexpr float kLiftedScale = 1.5f;
constexpr int kTrailParticles = 300;

Ref<Action> glide(Point to, float scale) {
    return act::together({act::scaleTo(unhurried(0.2f), scale), act::moveTo(unhurried(0.2f), to)});
}

Ref<Action> rest() {
    return act::delay(unhurried(0.2f));
}

}  // namespace

Ref<GuideFinger> GuideFinger::create(const GuideGesture& gesture) {
    return make<GuideFinger>(gesture);
}

// The starting pose has to match the action's first move. A drag begins pressed at its start point
// and needs the update for its trail; a tap begins lifted, since its first move is the approach.
GuideFinger::GuideFinger(const GuideGesture& gesture)
    : gesture_(gesture), hand_(add(Sprite::create(kHandPicture), {.z = 1})) {
    if (gesture_.to) {
        hand_->setPosition(gesture_.from);
        schedule(&GuideFinger::OnUpdate);
    } else {
        hand_->setPosition(gesture_.from + gesture_.offset);
        hand_->setScale(kLiftedScale);
    }
}

void GuideFinger::repeat(const Callback<Node*>& onLift) {
    hand_->runAction(act::forever(gesture_.to ? drag(onLift) : tap(onLift)));
}

// Plays the drag even if the gesture has no target, in which case the hand stays at its start
// point. onDone comes after the hand has returned, not at the lift.
void GuideFinger::playOnce(const Callback<Node*>& onDone) {
    hand_->runAction(act::sequence({drag({}), act::call(onDone)}));
}

Ref<Action> GuideFinger::approach() const {
    return glide(gesture_.from, 1);
}

// onLift is called once the hand has faded out, and the way back happens unseen, so the loop ends
// in the pose it started from.
Ref<Action> GuideFinger::tap(const Callback<Node*>& onLift) {
    return act::sequence({act::fadeIn(unhurried(0.1f)), approach(), act::call({this, &GuideFinger::showRipple}),
                          rest(), act::fadeOut(unhurried(0.2f)), act::call(onLift),
                          glide(gesture_.from + gesture_.offset, kLiftedScale), act::delay(unhurried(1))});
}

// The hand returns while invisible, and the closing approach brings it back to the start point at
// normal scale, where the next round fades it in.
Ref<Action> GuideFinger::drag(const Callback<Node*>& onLift) {
    const Point target = gesture_.to.value_or(gesture_.from);
    return act::sequence(
        {act::fadeIn(unhurried(0.1f)), act::call({this, &GuideFinger::OnActFingerMoveStart}), rest(),
         act::moveTo(unhurried(0.5f), target), rest(), act::call({this, &GuideFinger::OnActFingerMoveEnd}),
         glide(target + gesture_.offset, kLiftedScale), act::fadeOut(unhurried(0.2f)), act::call(onLift),
         act::moveTo(unhurried(1), gesture_.from + gesture_.offset), approach()});
}

Point GuideFinger::fingertip() const {
    return hand_->position() + kFingertip;
}

void GuideFinger::showRipple() {
    add(Sprite::create(kRipplePicture), {.at = fingertip(), .scale = 0.1f})
        ->runAction(act::sequence({act::scaleTo(unhurried(0.1f), 2), act::delay(unhurried(0.1f)),
                                   act::scaleTo(unhurried(0.1f), 0.1f), act::removeSelf()}));
}

void GuideFinger::OnActFingerMoveStart() {
    trail_ = add(
        ParticleSystem::create({.picture = kTrailPicture, .count = kTrailParticles, .startColor = {0, 1, 1, 1}}),
        {.at = fingertip()});
}

// The emitter leaves, so that what it has emitted can fade out.
void GuideFinger::OnActFingerMoveEnd() {
    trail_->setPosition(kOutOfSight);
    trail_->runAction(act::sequence({act::delay(unhurried(1)), act::removeSelf()}));
    // Makes OnUpdate stop, which would otherwise pull the emitter back to the hand; the node lives
    // on until its own action removes it.
    trail_ = nullptr;
}

void GuideFinger::OnUpdate() {
    if (trail_)
        trail_->setPosition(fingertip());
}

}  // namespace kvor

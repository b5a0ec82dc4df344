/*
 * Turns the charge towards its target, plays its animation during the flight and sets off an
 * explosion where it lands.
 */
#include "battle/effects/CrushSprite.h"

#include "battle/effects/Staging.h"

namespace kvor {
namespace {

constexpr auto kCharge = "shoulei";
constexpr auto kExplosion = "crush";
constexpr float kFlightSeconds = 0.7f;
constexpr float kScaleAtTop = 1.5f;
constexpr float kScaleOnLanding = 0.5f;

}  // namespace

Ref<CrushSprite> CrushSprite::create(Point start, Point end) {
    return make<CrushSprite>(start, end);
}

CrushSprite::CrushSprite(Point start, Point end) : Armature(kCharge), end_(end) {
    setPosition(start);
}

void CrushSprite::Show() {
    setRotation(turnAlong(end_ - position()));
    play();
    // Each half lasts 0.35 seconds, so the charge is largest midway through its 0.7 second flight,
    // as if thrown up towards the viewer.
    const auto arc = act::sequence(
        {act::scaleTo(kFlightSeconds / 2, kScaleAtTop), act::scaleTo(kFlightSeconds / 2, kScaleOnLanding)});
    runAction(act::sequence({act::together({act::moveTo(kFlightSeconds, end_), arc}),
                             act::call({this, &CrushSprite::explode}), act::removeSelf()}));
}

void CrushSprite::explode() {
    // The explosion belongs to the parent, since the charge removes itself right after this call.
    playOnceAt(*parent(), kExplosion, position());
}

}  // namespace kvor

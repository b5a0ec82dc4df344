/*
 * Flies a missile along a curve, leaves smoke behind it and explodes at the end. Show starts the
 * flight and the smoke timer together, and both stop when the missile removes itself. Smoke and
 * explosion are added to the parent, so they stay where they appeared and outlive the missile.
 */
#include "battle/effects/MissileSprite.h"

#include "battle/effects/Staging.h"
#include "battle/effects/ZelBezierTo.h"
#include "core/Random.h"

namespace kvor {
namespace {

constexpr auto kPicture = "missile.png";
constexpr auto kSmoke = "missilesmoke";
constexpr auto kExplosion = "missile";
constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsBetweenPuffs = 0.04f;
constexpr Point kSmokeOffset{0, -30};
/// The holder of a puff outlasts it a little, so the puff is never cut short.
constexpr float kPuffMargin = 0.1f;

}  // namespace

Ref<MissileSprite> MissileSprite::create(Point start, Point end) {
    return make<MissileSprite>(start, end);
}

MissileSprite::MissileSprite(Point start, Point end) : end_(end) {
    setPicture(kPicture);
    setPosition(start);
}

void MissileSprite::Show() {
    // With the first control point on the start, the missile sets off straight towards the swing
    // point.
    const BezierCurve curve{.end = end_, .firstControl = position(), .secondControl = swingPoint()};
    runAction(act::sequence({ZelBezierTo::create(kFlightSeconds, curve), act::call({this, &MissileSprite::explode}),
                             act::removeSelf()}));
    schedule(&MissileSprite::puffSmoke, {.interval = kSecondsBetweenPuffs});
}

Point MissileSprite::swingPoint() const {
    const Size window = winSize();
    const Point start = position();
    // The curve bulges to the side on which the target lies; a target straight above or below gets
    // a random side.
    const bool swingsLeft = end_.x == start.x ? randomIndex(2) == 1 : end_.x < start.x;
    const bool swingsHigh = randomIndex(static_cast<std::size_t>(window.height / 2)) + randomIndex(2) == 0;
    const float aside = std::trunc(window.width / 3);
    const float rise = std::trunc(window.height / 4);
    // In a window of 960 by 640, a missile from x 200 that swings right gets x 520, with y 480 for
    // a high swing and 160 for a low one.
    return {start.x + (swingsLeft ? -aside : aside), window.height / 2 + (swingsHigh ? rise : -rise)};
}

void MissileSprite::puffSmoke() {
    // The puff keeps the missile's heading, so it comes out behind the tail.
    Node* puff = parent()->add(Node::create(), {.at = position()});
    puff->setRotation(rotation());
    const Armature& smoke = playOnceAt(*puff, kSmoke, kSmokeOffset + Point{width() / 2, 0});
    // The holder is a plain node, so it needs its own timed removal or one would be left behind
    // for every puff.
    puff->runAction(act::sequence({act::delay(smoke.duration() + kPuffMargin), act::removeSelf()}));
}

void MissileSprite::explode() {
    playOnceAt(*parent(), kExplosion, position());
}

}  // namespace kvor

/*
 * Fires each bullet of a volley on a holder node of its own, with its own delay and flight. The
 * node must have its parent and position before show is called, because the holders are added to
 * that parent at that position. It then only counts arrivals, and the last one removes it.
 */
#include "battle/effects/Bullet.h"

#include <cmath>

namespace kvor {
namespace {

constexpr float kFirstShotSeconds = 0.4f;
constexpr float kSecondsBetweenShots = 0.03f;
constexpr float kSpeed = 3000;
constexpr float kMuzzleDistance = 80;
constexpr float kBarrelOffset = 18;
constexpr float kWingGunOffset = 30;
/// Bullets fly ahead of their holders; per degree of the angle, this brings them back onto the target.
constexpr float kAimCorrection = 0.9f;

}  // namespace

Ref<Bullet> Bullet::create(Volley volley) {
    return make<Bullet>(std::move(volley));
}

// The count is read from volley_, so that member has to stay declared before flying_.
Bullet::Bullet(Volley volley) : volley_(std::move(volley)), flying_(volley_.count) {}

void Bullet::show() {
    const float forward = volley_.flipped ? -1 : 1;
    // A volley fired straight across the screen needs no correction.
    const bool slanted = std::abs(volley_.angle) < 90;
    const float aside = slanted ? kAimCorrection * volley_.angle : 0;
    // The bullet sits 80 ahead of its holder, so the holder stops short. At an angle of 10 it ends
    // 9 to the left of the target and 80 below it, or 9 to the right and 80 above when flipped.
    const Point destination = volley_.end - Point{aside, kMuzzleDistance} * forward;
    const float flightSeconds = (volley_.end - position()).length() / kSpeed;

    for (int bullet = 0; bullet < volley_.count; ++bullet) {
        Node* holder = parent()->add(Node::create(), {.at = position()});
        holder->setRotation(volley_.angle);
        holder->setVisible(false);
        holder->add(Sprite::create(volley_.picture), {.at = {barrelOffset(bullet), kMuzzleDistance * forward}})
            ->setFlipY(volley_.flipped);
        // Bullet 0 leaves after 0.4 seconds and bullet 15 after 0.85; until then the holder is
        // hidden.
        holder->runAction(act::sequence({act::delay(kFirstShotSeconds + kSecondsBetweenShots * bullet), act::show(),
                                         act::moveTo(flightSeconds, destination),
                                         act::call({this, &Bullet::RemoveSelf}), act::removeSelf()}));
    }
}

float Bullet::barrelOffset(int bullet) const {
    if (volley_.type == EBullet::Tank)
        return 0;
    const float offset = volley_.type == EBullet::Airplane ? kWingGunOffset : kBarrelOffset;
    // Even bullets leave from the left barrel and odd ones from the right.
    return bullet % 2 == 1 ? offset : -offset;
}

void Bullet::RemoveSelf() {
    if (--flying_ == 0)
        removeFromParent();
}

}  // namespace kvor

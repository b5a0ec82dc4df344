/*
 * Launches volleys, missiles, charges and explosions between cards. Each function picks an effect
 * layer, converts the places of the cards to it, adds the new node and only then starts it. That
 * order matters, because bullets, smoke and some explosions are added to the projectile's parent.
 * The effects remove themselves, so nothing is tracked here.
 */
#include "battle/effects/Projectiles.h"

#include "battle/effects/BoomEffect.h"
#include "battle/effects/Bullet.h"
#include "battle/effects/CrushSprite.h"
#include "battle/effects/MissileSprite.h"
#include "battle/effects/Staging.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr int kProjectileZ = 2;
constexpr int kChargeZ = 120;
constexpr int kExplosionsTag = 101;

constexpr auto kTracer = "artresource/UI/1a011_a.png";
constexpr auto kShell = "artresource/UI/paodan.png";

constexpr float kMissileShakeDelay = 0.7f;
constexpr float kMissileShakeSeconds = 0.4f;
constexpr Size kMissileShake{20, 20};

Volley volleyOf(const std::string& attackType) {
    if (attackType == "soldier")
        return {.picture = kTracer, .count = 16, .type = EBullet::Soldier};
    if (attackType == "airplane")
        return {.picture = kTracer, .count = 16, .type = EBullet::Airplane};
    if (attackType == "tank")
        return {.picture = kShell, .count = 1, .type = EBullet::Tank};
    // Any type not matched above ends here: "ship" fires two shells, and an unknown name fires
    // sixteen.
    return {.picture = kShell, .count = attackType == "ship" ? 2 : 16, .type = EBullet::Ship};
}

}  // namespace

float fireVolley(const card& shooter, const card& target) {
    // One leader among the two cards decides the layer for both, so that start and end are
    // measured on the same one.
    Node& layer = effectLayer(shooter.isLeader() || target.isLeader());
    const Point start = placeOn(layer, shooter);
    Volley volley = volleyOf(shooter.attackType);
    volley.end = placeOn(layer, target);
    volley.angle = turnAlong(start - volley.end);
    volley.flipped = shooter.owner != me;
    layer.add(Bullet::create(volley), {.at = start, .z = kProjectileZ})->show();
    // The caller gets the same angle by which the bullets are turned.
    return volley.angle;
}

void launchMissile(const card& source, const card& target) {
    Node& layer = effectLayer(source.isLeader() || target.isLeader());
    const auto missile = MissileSprite::create(placeOn(layer, source), placeOn(layer, target));
    missile->setFlipY(target.owner != me);
    layer.add(missile, {.z = kProjectileZ})->Show();
    // The missile flies for 0.5 seconds, so the shake starts 0.2 seconds after it has hit.
    shakeScene(kMissileShakeSeconds, kMissileShake, kMissileShakeDelay);
}

void throwCharge(const card& source, const card& target) {
    // Asks for the layer used with leaders, whichever cards take part.
    Node& layer = effectLayer(true);
    layer.add(CrushSprite::create(placeOn(layer, source), placeOn(layer, target)), {.z = kChargeZ})->Show();
}

void explodeAround(const card& target) {
    Node& layer = effectLayer(true);
    layer.add(BoomEffect::create(placeOn(layer, target)), {.z = kProjectileZ, .tag = kExplosionsTag})->Show();
}

}  // namespace kvor

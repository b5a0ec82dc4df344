/*
 * Spawns six explosions, one every 0.1 seconds, at random offsets around the node, and removes the
 * node when the last has played; nothing starts until Show is called.
 */
#include "battle/effects/BoomEffect.h"

#include "battle/effects/Staging.h"
#include "core/Random.h"

namespace kvor {
namespace {

constexpr auto kExplosion = "missile2";
constexpr int kExplosions = 6;
constexpr float kSecondsBetween = 0.1f;
constexpr int kLeastSpread = 10;
constexpr int kSpreadRange = 45;

// The least spread keeps every explosion at least 10 units off the centre on both axes, on either
// side.
int randomSpread() {
    const int spread = kLeastSpread + static_cast<int>(randomIndex(kSpreadRange));
    return randomIndex(2) == 1 ? -spread : spread;
}

}  // namespace

Ref<BoomEffect> BoomEffect::create(Point midPoint) {
    auto cluster = make<BoomEffect>();
    cluster->setPosition(midPoint);
    return cluster;
}

void BoomEffect::Show() {
    const auto one = act::sequence({act::call({this, &BoomEffect::explode}), act::delay(kSecondsBetween)});
    // The playing time of one explosion in seconds. Without this wait the node would go while its
    // last explosions were still running.
    const float lastOne = static_cast<float>(armatureFrameCount(kExplosion)) / Armature::kFramesPerSecond;
    runAction(act::sequence({act::repeat(one, kExplosions), act::delay(lastOne), act::removeSelf()}));
}

void BoomEffect::explode() {
    playOnceAt(*this, kExplosion, {randomSpread(), randomSpread()})
        .setRotation(static_cast<float>(randomIndex(360)));
}

}  // namespace kvor

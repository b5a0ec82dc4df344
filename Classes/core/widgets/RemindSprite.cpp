/*
 * Builds two kinds of reminder: a picture with a text on top, and particle glows that share one
 * factory. Only the badge variant sets counter_, so text updates reach it alone. One glow is led
 * round a rectangle by a repeating action, the other is handed out without any action.
 */
#include "core/widgets/RemindSprite.h"

#include "engine/animation/ParticleSystem.h"

namespace kvor {
namespace {

constexpr const char* kSparkPicture = "artresource/anim/point_03.png";
// Half the sides of the glow's rectangle: its path runs from -40 to 40 across and from -36 to 36
// upright, so 80 by 72.
constexpr Point kCorner{40, 36};
constexpr float kSecondsPerSide = 0.6f;

Ref<ParticleSystem> makeGlow(int sparks, Varying startSize, Varying endSize, float angle) {
    return ParticleSystem::create({.picture = kSparkPicture,
                                   .count = sparks,
                                   .mode = EmitterMode::Radius,
                                   .positions = ParticlePositions::Relative,
                                   .life = {1.5f, 0.5f},
                                   .angle = {angle, 360},
                                   .startSize = startSize,
                                   .endSize = endSize,
                                   .startColor = {1, 0.88f, 0.14f, 1},
                                   .startColorVariance = {0.44f, 1, 0, 0},
                                   .rotationPerSecond = {180, -180}});
}

}  // namespace

Ref<RemindSprite> RemindSprite::create(const std::string& badgePicture) {
    auto badge = make<RemindSprite>();
    badge->add(Sprite::create(badgePicture));
    badge->counter_ = badge->add(Label::create("T", 28), {.at = {0, 2}, .z = 1});
    return badge;
}

Ref<RemindSprite> RemindSprite::createParticle() {
    auto reminder = make<RemindSprite>();
    // The glow starts at -kCorner, where the last of the four moves ends, so the loop repeats
    // without a jump. One round takes 4 * 0.6 = 2.4 seconds.
    Node* glow = reminder->add(makeGlow(120, {20, 3}, {10, 0}, 0), {.at = -kCorner});
    glow->runAction(act::forever(act::sequence({
        act::moveTo(kSecondsPerSide, {-kCorner.x, kCorner.y}),
        act::moveTo(kSecondsPerSide, kCorner),
        act::moveTo(kSecondsPerSide, {kCorner.x, -kCorner.y}),
        act::moveTo(kSecondsPerSide, -kCorner),
    })));
    return reminder;
}

Ref<Node> RemindSprite::createMyParticle() {
    // Where the first glow fixes a value, this one keeps the sun's own.
    const ParticleSettings sun;
    return makeGlow(250, {10, 2}, {10, sun.endSize.variance}, sun.angle.value);
}

void RemindSprite::setLabelString(const std::string& text) {
    // counter_ stays null on a reminder from createParticle, and the text is then dropped.
    if (counter_)
        counter_->setText(text);
}

}  // namespace kvor

/*
 * Turns keyframed tracks into moving sprites. Starting a playback picks a movement, rewinds the
 * clock and builds one sprite per track; the tick then advances the clock, poses the sprites and
 * reports events. The clock counts frames of the playback, which are mapped to the movement's own
 * frames before sampling. Sprites and tracks are matched by index, so a change of movement needs
 * new sprites.
 */
#include "engine/animation/Armature.h"

#include <algorithm>

#include "engine/animation/ArmatureData.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Frame times do not add up exactly; without this a movement could end a tick late.
constexpr float kFrameTolerance = 0.001f;
constexpr float kFullChannel = 255;

// Falls back to a static empty movement, so `movement_` is never null. Otherwise the result points
// into the data, which the armature has to keep alive.
const Movement& movementOf(const ArmatureData* data, int index) {
    static const Movement kEmpty;
    if (!data || index < 0 || index >= std::ssize(data->movements))
        return kEmpty;
    return data->movements[static_cast<std::size_t>(index)];
}

// Clamped before narrowing, so 300 becomes 255 instead of wrapping. A curve without keys counts as
// 255.
std::uint8_t channelAt(const Curve& curve, float frame) {
    return static_cast<std::uint8_t>(
        std::lround(std::clamp(curve.valueAt(frame, kFullChannel), 0.f, kFullChannel)));
}

void pose(Sprite& sprite, const Track& track, float frame) {
    const std::string& picture = track.pictureAt(frame);
    sprite.setVisible(!picture.empty() && frame >= track.firstFrame && frame <= track.lastFrame);
    if (!sprite.isVisible())
        return;
    if (picture != sprite.picture())
        sprite.setPicture(picture);
    sprite.setPosition({track.x.valueAt(frame, 0), track.y.valueAt(frame, 0)});
    sprite.setScaleX(track.scaleX.valueAt(frame, 1));
    sprite.setScaleY(track.scaleY.valueAt(frame, 1));
    sprite.setRotation(track.rotation.valueAt(frame, 0));
    sprite.setOpacity(channelAt(track.opacity, frame));
    sprite.setColor({channelAt(track.red, frame), channelAt(track.green, frame), channelAt(track.blue, frame)});
}

}  // namespace

Ref<Armature> Armature::create(const std::string& name) {
    return make<Armature>(name);
}

// The initialisers build on each other, so `name_`, `data_` and `movement_` must stay declared in
// this order.
Armature::Armature(std::string name)
    : name_(std::move(name)), data_(findArmature(name_)), movement_(&movementOf(data_.get(), 0)) {
    if (data_)
        setContentSize(data_->size);
    else if (!name_.empty())
        logError("Missing armature %s", name_.c_str());
    setCascadeOpacity(true);
    setCascadeColor(true);
}

Armature::~Armature() = default;

int Armature::frameCount() const {
    return movement_->frames;
}

void Armature::play(const Playback& playback) {
    movement_ = &movementOf(data_.get(), playback.movement);
    length_ = playback.frames > 0 ? playback.frames : static_cast<float>(movement_->frames);
    // A delay of 30 starts the clock at -30, which reaches 0 after half a second at normal speed.
    elapsed_ = -std::max(playback.delayFrames, 0.f);
    // A length of 0 must not loop, because `update` divides by it to wrap the clock.
    looping_ = playback.loop == Loop::AsData && movement_->loop && length_ > 0;
    playing_ = true;
    started_ = false;
    removesItself_ = false;
    ++playCount_;

    buildSprites();
    if (elapsed_ >= 0)
        showFrame(0);
    scheduleUpdate();
}

void Armature::playOnceAndRemove() {
    play({.loop = Loop::Once});
    // Set after `play`, which clears it.
    removesItself_ = true;
}

// A clean-up on the way to another parent must not cost the completion.
void Armature::onEnter() {
    Node::onEnter();
    if (playing_)
        scheduleUpdate();
}

void Armature::update(float seconds) {
    if (!playing_)
        return;
    elapsed_ += seconds * kFramesPerSecond * speedScale_;
    if (elapsed_ < -kFrameTolerance)
        return;
    // The callback may call `play`, which resets the clock; going on would advance the new
    // playback with this tick's leftovers.
    if (!std::exchange(started_, true) && !report(MovementEventType::Start))
        return;

    if (elapsed_ < length_ - kFrameTolerance) {
        showFrame(elapsed_);
    } else if (looping_) {
        // Raising the time to the length first covers a loop that ends within the tolerance: with
        // length 60, 59.9995 wraps to 0 instead of completing again next tick, and 61.5 wraps to
        // 1.5.
        elapsed_ = std::fmod(std::max(elapsed_, length_), length_);
        showFrame(elapsed_);
        report(MovementEventType::LoopComplete);
    } else {
        // Everything is settled before the callback runs, so a `play` made there stays in force
        // and also cancels the removal.
        playing_ = false;
        unscheduleUpdate();
        showFrame(length_);
        if (report(MovementEventType::Complete) && removesItself_)
            removeFromParent();
    }
}

void Armature::buildSprites() {
    for (Sprite* sprite : std::exchange(sprites_, {}))
        sprite->removeFromParent();
    for (const Track& track : movement_->tracks) {
        // Behind whatever else is added to the armature.
        auto* sprite = add(Sprite::create(), {.anchor = track.anchor, .z = -1});
        sprite->setBlend(track.blend);
        sprite->setVisible(false);
        sprites_.emplace_back(sprite);
    }
}

void Armature::showFrame(float frame) {
    const auto ownLength = static_cast<float>(movement_->frames);
    const float stretched = length_ > 0 ? frame * (ownLength / length_) : 0;
    // With 60 own frames stretched to 120, frame 30 samples frame 15. The tolerance keeps a
    // rounding error from landing just short of a key and showing the previous picture.
    const float ownFrame = std::clamp(stretched + kFrameTolerance, 0.f, ownLength);
    for (std::size_t i = 0; i < sprites_.size(); ++i)
        pose(*sprites_[i], movement_->tracks[i], ownFrame);
}

bool Armature::report(MovementEventType event) {
    const int playback = playCount_;
    callback_(this, event, movement_->name);
    return playback == playCount_;
}

}  // namespace engine

#include "engine/widgets/Switch.h"

#include <algorithm>

#include "engine/scene/ClippingNode.h"

namespace engine {
namespace {

constexpr int kTouchPriority = 1;
constexpr float kSlideThreshold = 10;
constexpr float kMaskThreshold = 0.05f;

}  // namespace

Ref<Switch> Switch::create(const SwitchArt& art, Callback<Switch*> onChanged) {
    return make<Switch>(art, std::move(onChanged));
}

Switch::Switch(const SwitchArt& art, Callback<Switch*> onChanged) : onChanged_(std::move(onChanged)) {
    const auto mask = Sprite::create(art.mask);
    mask->setAnchor(Anchor::BottomLeft);
    setContentSize(mask->contentSize());
    setPlacedByCorner(false);
    setAnchor(Anchor::Centre);

    auto* track = add(ClippingNode::create(mask));
    track->setAlphaThreshold(kMaskThreshold);
    track->add(Sprite::create(art.off), {.at = contentSize().at(1, 0.5f), .anchor = Anchor::Right});
    onTrack_ = track->add(Sprite::create(art.on), {.at = contentSize().at(0, 0.5f), .anchor = Anchor::Left});
    onTrackSize_ = onTrack_->contentSize();
    thumb_ = add(Sprite::create(art.thumb));
    showSliderAt(1);
    listenToTouches(kTouchPriority, Swallow::Yes);
}

void Switch::setOn(bool on) {
    on_ = on;
    showSliderAt(on ? 1 : 0);
    onChanged_(this);
}

bool Switch::ccTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !containsWorldPoint(touch.location))
        return false;
    touchId_ = touch.id;
    slid_ = false;
    return true;
}

void Switch::ccTouchMoved(const Touch& touch) {
    if (touchId_ != touch.id)
        return;
    const float distance = toNodeSpace(touch.location).x - toNodeSpace(touch.startLocation).x;
    slid_ = slid_ || std::abs(distance) >= kSlideThreshold;
    if (slid_)
        showSliderAt((on_ ? 1.f : 0.f) + distance / travel());
}

void Switch::ccTouchEnded(const Touch& touch) {
    if (touchId_ != touch.id)
        return;
    touchId_.reset();
    setOn(slid_ ? slider_ >= 0.5f : !on_);
}

void Switch::ccTouchCancelled(const Touch& touch) {
    if (touchId_ != touch.id)
        return;
    touchId_.reset();
    showSliderAt(on_ ? 1 : 0);
}

float Switch::travel() const {
    return std::max(width() - thumb_->width(), 1.f);
}

// The "on" picture is uncovered from the left, over the "off" picture.
void Switch::showSliderAt(float position) {
    slider_ = std::clamp(position, 0.f, 1.f);
    thumb_->setPosition({thumb_->width() / 2 + slider_ * travel(), height() / 2});
    onTrack_->setVisible(slider_ > 0);
    onTrack_->setVisibleRect({0, 0, onTrackSize_.width * slider_, onTrackSize_.height});
}

}  // namespace engine

/*
 * Scrolls a container along one axis behind a clipped window. A touch is kept as a gesture: its
 * moves shift the container at once, while a scheduled method measures the finger's speed every
 * frame. When the finger lifts, the same method lets the content glide on, slows it, pulls it back
 * into range and finally unschedules itself. Offsets are positions of the container, so content
 * larger than the window has a negative lower limit. Each change of offset made here ends in
 * `didScroll`.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kTouchPriority = 0;
constexpr float kDragThreshold = 10;
constexpr float kOverscrollResistance = 0.4f;
constexpr float kWheelStep = 70;

// Speeds are in points per second; rates are those of an exponential decay, per second.
constexpr float kMaxSpeed = 4000;
constexpr float kRestSpeed = 20;
constexpr float kCatchSpeed = 300;
constexpr float kSpeedSmoothingRate = 30;
constexpr float kFrictionRate = 3.5f;
constexpr float kOverscrollBrakeRate = 35;
constexpr float kSpringRate = 14;
constexpr float kRestDistance = 0.5f;

// The share that is left after the given time. Two half steps multiply to the same as one whole
// step, so the motion hardly depends on the frame rate. At the friction rate of 3.5 about 3% of
// the speed is left after a second.
float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

Ref<ScrollView> ScrollView::create(Size viewSize, Direction direction, Node* container) {
    return make<ScrollView>(viewSize, direction, container);
}

ScrollView::ScrollView(Size viewSize, Direction direction, Node* container)
    : viewSize_(viewSize), direction_(direction), container_(container ? Ref<Node>(container) : Node::create()) {
    setAnchor(Anchor::BottomLeft);
    place(container_, {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    listenToTouches(kTouchPriority, Swallow::No);
}

Size ScrollView::contentSize() const {
    return container_->contentSize();
}

void ScrollView::setContentSize(Size size) {
    container_->setContentSize(size);
}

Point ScrollView::contentOffset() const {
    return container_->position();
}

void ScrollView::setContentOffset(Point offset) {
    // Under a finger the motion goes on from the new place.
    if (!gesture_) {
        // Without this a glide still under way would carry the content off the new offset.
        velocity_ = 0;
        unschedule(&ScrollView::animate);
    }
    container_->setPosition(offset);
    didScroll();
}

Point ScrollView::minOffset() const {
    // A window 300 high over content of 800 gives -500. Content smaller than the window gives a
    // positive value, which `clamped` has to deal with.
    return {viewSize_.width - width(), viewSize_.height - height()};
}

void ScrollView::scrollToStart() {
    // Heights grow upwards, so the top of vertical content shows at the lowest offset, while the
    // left edge of horizontal content shows at the highest.
    setContentOffset(direction_ == Direction::Horizontal ? Point{maxOffset_.x, 0} : Point{0, minOffset().y});
}

void ScrollView::scrollBy(float distance) {
    velocity_ = 0;
    moveTo(clamped(along(contentOffset()) + distance));
}

bool ScrollView::viewContains(Point world) const {
    return Rect({}, viewSize_).contains(toNodeSpace(world));
}

bool ScrollView::isExposed(const Node& node, Point world) {
    // The node itself and each scroll view above it must show the point; an item scrolled out of
    // its window keeps its place in the tree but cannot be hit.
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->parent()) {
        const auto* view = dynamic_cast<const ScrollView*>(ancestor);
        if (view && !view->viewContains(world))
            return false;
    }
    return true;
}

bool ScrollView::ccTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !isExposed(*this, touch.location)) {
        // Ends an earlier gesture of the same touch, which a refused begin would otherwise leave
        // active.
        ccTouchCancelled(touch);
        return false;
    }
    // The same begin may come from the dispatcher and from a popup that forwards it.
    if (isTracking(touch) && !gesture_->dragging && gesture_->start == touch.location)
        return true;

    // A finger that stops a moving list does not mean the cell that happens to be under it.
    const bool caught = std::abs(std::exchange(velocity_, 0)) > kCatchSpeed;
    // Starting as a drag keeps a catching finger from ending in a tap, and lets it move the
    // content without the threshold.
    gesture_ = Gesture{.touchId = touch.id, .start = touch.location, .last = touch.location, .dragging = caught};
    schedule(&ScrollView::animate);
    if (!caught)
        didPress(touch);
    return true;
}

void ScrollView::ccTouchMoved(const Touch& touch) {
    if (!isTracking(touch))
        return;
    // The last location is not updated here, so the first drag covers the whole way from the
    // start: after moves to 6 and then 12 points the content shifts by 12.
    if (!gesture_->dragging && (touch.location - gesture_->start).length() < kDragThreshold)
        return;
    gesture_->dragging = true;
    const Point from = std::exchange(gesture_->last, touch.location);
    // Both points are converted, so the content keeps pace with the finger in a scaled view too.
    drag(along(toNodeSpace(touch.location) - toNodeSpace(from)));
}

void ScrollView::ccTouchEnded(const Touch& touch) {
    if (!isTracking(touch))
        return;
    ccTouchMoved(touch);
    const bool tapped = !gesture_->dragging;
    // The speed is kept for the glide. The gesture ends before the tap is reported, so a handler
    // that sets the offset also stops the motion.
    gesture_.reset();
    if (tapped)
        didTap(touch);
}

void ScrollView::ccTouchCancelled(const Touch& touch) {
    if (!isTracking(touch))
        return;
    gesture_.reset();
    // The animation stays scheduled, so content held beyond its range still springs back.
    velocity_ = 0;
}

bool ScrollView::wheelTurned(Point location, float notches) {
    if (!isExposed(*this, location))
        return false;
    // The wheel is taken even when the content has no room to scroll.
    if (along(minOffset()) < along(maxOffset_))
        scrollBy(notches * (direction_ == Direction::Horizontal ? kWheelStep : -kWheelStep));
    return true;
}

void ScrollView::onExit() {
    gesture_.reset();
    velocity_ = 0;
    Layer::onExit();
}

void ScrollView::drawTree(Renderer& renderer) {
    renderer.pushScissor({{}, viewSize_});
    Layer::drawTree(renderer);
    renderer.popScissor();
}

void ScrollView::moveTo(float offset) {
    if (direction_ == Direction::Horizontal)
        container_->setPositionX(offset);
    else
        container_->setPositionY(offset);
    didScroll();
}

float ScrollView::clamped(float offset) const {
    const float lowest = along(minOffset());
    const float highest = along(maxOffset_);
    // Content smaller than the window crosses the limits, for which `std::clamp` is undefined. It
    // is pinned to its start instead: 200 in a window 300 high rests at 100, against the top.
    if (lowest > highest)
        return direction_ == Direction::Horizontal ? highest : lowest;
    return std::clamp(offset, lowest, highest);
}

// Beyond its range the content follows the finger only in part, and does so both ways.
void ScrollView::drag(float distance) {
    const float offset = along(contentOffset());
    // The stored overscroll is already reduced, so it is restored before the distance is added and
    // reduced again afterwards. At 4 points past the end the finger is 10 past; 5 more make 15,
    // shown as 6. Going back by the same distance returns to 4.
    const float unresisted = clamped(offset) + (offset - clamped(offset)) / kOverscrollResistance + distance;
    gesture_->travelThisFrame += distance;
    moveTo(clamped(unresisted) + (unresisted - clamped(unresisted)) * kOverscrollResistance);
}

void ScrollView::animate(float seconds) {
    // Lists move at the finger's pace whatever the game's speed.
    const float realSeconds = seconds / director().timeScale();
    // Written as a negation to reject NaN as well, which 0 / 0 gives while the game is paused by a
    // time scale of 0.
    if (!(realSeconds > 0))
        return;
    if (!gesture_) {
        glide(realSeconds);
        return;
    }
    const float speed =
        std::clamp(std::exchange(gesture_->travelThisFrame, 0) / realSeconds, -kMaxSpeed, kMaxSpeed);
    // The older speed keeps a share of about 0.61 per frame at 60 frames a second. A resting
    // finger feeds in zeros, so after a tenth of a second only 5% is left and the release does not
    // fling the content.
    velocity_ = std::lerp(speed, velocity_, decay(kSpeedSmoothingRate, realSeconds));
}

void ScrollView::glide(float seconds) {
    const float offset = along(contentOffset()) + velocity_ * seconds;
    const float rest = clamped(offset);
    // Zero inside the range, where only friction acts. Outside it the excess shrinks while the
    // speed is braked ten times as hard.
    const float overscroll = (offset - rest) * decay(kSpringRate, seconds);
    velocity_ *= decay(offset == rest ? kFrictionRate : kOverscrollBrakeRate, seconds);

    // Both must be small: a slow list may still hang beyond its end, and a fast one may just be
    // passing through its range.
    if (std::abs(velocity_) < kRestSpeed && std::abs(overscroll) < kRestDistance) {
        velocity_ = 0;
        unschedule(&ScrollView::animate);
        moveTo(rest);
    } else {
        moveTo(rest + overscroll);
    }
}

}  // namespace engine

/*
 * Turns one finger's touch on the page into a tap, a scroll of the strip or a drag of a card. A
 * gesture starts in ccTouchBegan as a possible tap, and ccTouchMoved settles its kind once the
 * finger has gone far enough; ccTouchEnded then acts on it, while ccTouchCancelled ends it without
 * a drop. The held card sits in game().selectedCard, which endGesture clears together with the
 * ghost. buildStrip has to run before the rest, since strip_ is null until then.
 */
#include "collection/strip/CardStripPage.h"

#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr float kStripTop = 277;
constexpr float kTapReach = 50;
/// A card pulled down this far leaves the area even when it does not reach the strip.
constexpr float kPullOutDistance = 150;
constexpr std::size_t kStacksWithoutScrolling = 6;
constexpr int kGhostZ = 100;

}  // namespace

void CardStripPage::buildStrip(const StripRules& rules) {
    rules_ = rules;
    strip_ = add(make<CardStrip>(rules.emptyText, rules.countStyle));
    listenToTouches(TouchPriority::Page, Swallow::No);
    notifications().addObserver(Notification::RefreshCardArray, {this, &CardStripPage::RefreshCallback});
}

void CardStripPage::showInArea(card& shown, Point at, float scale, Ordinal z) {
    place(&shown, {.z = z, .tag = kNoTag});
    shown.setCardVisible(true);
    shown.setScale(scale);
    shown.showPlainly();
    shown.faceSprite->setPosition(at);
}

void CardStripPage::scrollByArrows(float distance) {
    strip_->table().scrollBy(distance);
    scrolledByArrows_ = true;
}

void CardStripPage::RefreshCallback() {
    refreshCardArray();
    // setStacks keeps the scroll position, so the return to the start has to be asked for here.
    strip_->table().scrollToStart();
}

void CardStripPage::onExit() {
    notifications().removeAllObservers(this);
    endGesture();
    for (card* shown : areaCards())
        putAway(*shown);
    Layer::onExit();
}

bool CardStripPage::ccTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is down. The same finger beginning anew first
    // cancels its unfinished gesture.
    if (gesture_ && !isTracking(touch))
        return false;
    ccTouchCancelled(touch);
    card* inStrip = strip_->cardAt(touch.location);
    gesture_ = Gesture{.touchId = touch.id, .fromStrip = inStrip != nullptr};
    game().selectedCard = inStrip ? inStrip : areaCardAt(touch.location);
    return true;
}

card* CardStripPage::areaCardAt(Point world) const {
    for (card* shown : areaCards()) {
        if (shown->faceSprite->containsWorldPoint(world))
            return shown;
    }
    return nullptr;
}

void CardStripPage::ccTouchMoved(const Touch& touch) {
    if (!isTracking(touch))
        return;
    if (gesture_->motion == Motion::Scroll)
        strip_->table().ccTouchMoved(touch);
    if (gesture_->ghost)
        gesture_->ghost->faceSprite->setPosition(touch.location);

    const Point travel = touch.location - touch.startLocation;
    const bool onFixedCard = game().selectedCard && !gesture_->fromStrip && !rules_.dragsFromArea;
    if (gesture_->motion != Motion::Tap || travel.length() <= kTapReach || onFixedCard)
        return;
    // Below the strip's top, vertical travel is measured against kTapReach: with the default
    // steepness, less than 0.342 * 50 = 17.1 units scrolls and more drags. A start that fails
    // makes the gesture Idle, so it can no longer become a tap either.
    if (touch.location.y < kStripTop && std::abs(travel.y) / kTapReach < rules_.scrollSteepness)
        gesture_->motion = startScroll(touch) ? Motion::Scroll : Motion::Idle;
    else
        gesture_->motion = startDrag(touch.location) ? Motion::Drag : Motion::Idle;
}

bool CardStripPage::startScroll(const Touch& touch) {
    return strip_->stacks().size() > kStacksWithoutScrolling && strip_->table().ccTouchBegan(touch);
}

bool CardStripPage::startDrag(Point at) {
    card* held = game().selectedCard;
    // The lift comes last because it changes what is shown, and must not happen when drags are
    // barred.
    if (!held || !allowsDrags() || !(gesture_->fromStrip ? strip_->lift(*held) : liftFromArea(*held)))
        return false;
    if (const auto ghost = card::create(held->getCardID(), held->getCardOwner())) {
        showInArea(*ghost, at, CardStrip::kCardScale, kGhostZ);
        gesture_->ghost = ghost;
    }
    return true;
}

void CardStripPage::ccTouchEnded(const Touch& touch) {
    if (!isTracking(touch))
        return;
    // Holds the card through the drop, whose handlers may rebuild the page and let go of it.
    const Ref<card> held = game().selectedCard.get();
    if (gesture_->motion == Motion::Scroll)
        strip_->table().ccTouchEnded(touch);
    else if (held && gesture_->motion == Motion::Drag)
        drop(*held, touch);
    else if (held && gesture_->motion == Motion::Tap && !scrolledByArrows_ && allowsCardDetail())
        CardDetail::open(held, touch.location);
    endGesture();
}

void CardStripPage::drop(card& dropped, const Touch& touch) {
    // A strip card counts as dropped on the area above y 277. An area card leaves below that, or
    // after a pull of more than 150: from 562, letting go at 400 (162 down) takes it out, while at
    // 450 (112 down) it stays.
    const float y = touch.location.y;
    if (gesture_->fromStrip) {
        strip_->putBack();
        if (y > kStripTop && allowsDrags())
            onDroppedOnArea(dropped, touch.location);
    } else if (y < kStripTop || touch.startLocation.y - y > kPullOutDistance) {
        onDroppedOnStrip(dropped);
    } else {
        onLeftInArea(dropped);
    }
}

void CardStripPage::ccTouchCancelled(const Touch& touch) {
    if (!isTracking(touch))
        return;
    strip_->table().ccTouchCancelled(touch);
    strip_->putBack();
    if (card* held = game().selectedCard; held && gesture_->motion == Motion::Drag && !gesture_->fromStrip)
        onLeftInArea(*held);
    endGesture();
}

void CardStripPage::endGesture() {
    if (!gesture_)
        return;
    if (gesture_->ghost)
        gesture_->ghost->removeFromParent();
    gesture_.reset();
    scrolledByArrows_ = false;
    game().selectedCard = nullptr;
}

}  // namespace kvor

/*
 * Turns a touch into looking at a card, dragging one to the field or moving the choice panel. What
 * lies under the finger at the start settles the mode, and later events follow that mode alone.
 * The selected card, the drag's starting point and `dragMoved` carry the touch from one event to
 * the next. Closing the choice resets the mode, so a touch still going on then has no further
 * effect.
 */
#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "core/player/UserInfo.h"
#include "home/tutorial/BeginnersGuide.h"

namespace kvor {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kTutorialTapTolerance = 50;
constexpr float kDraggedScale = 0.45f;
constexpr float kReturnSeconds = 0.1f;
constexpr int kReturnAction = 1;

float distanceMoved(const Touch& touch) {
    return (touch.location - touch.startLocation).length();
}

// A negative step means that no guide is shown. During the tutorial cards may be dragged in two of
// its steps only.
bool mayDragCards() {
    const int step = game().shownGuideStep;
    return step < 0 || step == GuideStep::PlayFirstCard || step == GuideStep::KeepPlaying;
}

card* restingHandCardAt(Point point) {
    for (const auto& each : ownPlayer()->handZone.handCards) {
        const Sprite& face = *each->faceSprite;
        // A card in flight cannot be grabbed: its passing position would be kept as
        // `dragStartPoint`, and the card would later return there.
        const bool moving = face.actionByTag(CardChoose::kFlyInAction) || face.actionByTag(kReturnAction);
        if (!moving && face.containsWorldPoint(point))
            return each;
    }
    return nullptr;
}

card* fieldCardAt(Point point) {
    for (const std::string* side : {&me, &he}) {
        for (card* each : fieldOf(*side).getAllCard()) {
            // Cards already shown as dead and cards hidden with a parent are passed over, even if
            // they still hold a place on the field.
            if (!each->shownDead && each->faceSprite->isVisibleInTree() &&
                each->faceSprite->containsWorldPoint(point))
                return each;
        }
    }
    return nullptr;
}

}  // namespace

bool UIFight::ccTouchBegan(const Touch& touch) {
    dragMoved = false;
    touchMode_ = grabAt(touch.location);
    return true;
}

UIFight::TouchMode UIFight::grabAt(Point point) {
    auto* hud = findScreen<UIFightDisplay>();
    if (!hud)
        return TouchMode::None;
    hud->CreateTips_CardNumber(point);

    // While the panel is open it covers the field: a touch on it never reaches a field card
    // beneath.
    if (!hud->chooseBackground->isVisible() || !hud->chooseBackground->containsWorldPoint(point)) {
        card* pressed = fieldCardAt(point);
        if (!pressed)
            return TouchMode::None;
        game().selectedCard = pressed;
        return TouchMode::FieldCard;
    }
    if (card* grabbed = restingHandCardAt(point)) {
        hud->addChild(grabbed, hud->panelLayer->zOrder());
        game().selectedCard = grabbed;
        dragStartPoint = grabbed->faceSprite->position();
        return TouchMode::HandCard;
    }
    lastTouchPoint = point;
    // Only the strip above the cards moves the panel. A touch elsewhere on it, beside the cards,
    // grabs nothing.
    return hud->YellowBox().contains(point) ? TouchMode::Panel : TouchMode::None;
}

void UIFight::ccTouchMoved(const Touch& touch) {
    card* selected = game().selectedCard;
    // The panel stays put during the tutorial, whose holes are cut for one place.
    if (touchMode_ == TouchMode::Panel && game().shownGuideStep < 0) {
        findScreen<UIFightDisplay>()->moveChooseBackground(touch.location - lastTouchPoint);
        lastTouchPoint = touch.location;
        dragMoved = true;
    } else if (touchMode_ == TouchMode::HandCard && selected && mayDragCards() &&
               (dragMoved || distanceMoved(touch) > kDragThreshold)) {
        selected->faceSprite->setPosition(touch.location);
        selected->setScale(kDraggedScale);
        dragMoved = true;
    }
}

void UIFight::ccTouchEnded(const Touch& touch) {
    UIFightDisplay::HideTips();
    // Taken back for every mode, but the selected card is given up only for the two card modes. A
    // panel drag leaves it as it was.
    const TouchMode mode = std::exchange(touchMode_, TouchMode::None);
    if (mode != TouchMode::HandCard && mode != TouchMode::FieldCard)
        return;
    card* selected = std::exchange(game().selectedCard, nullptr);
    if (!selected)
        return;

    // A field card never sets `dragMoved`, so its release always leads here, where a finger that
    // has slid too far opens nothing.
    if (!std::exchange(dragMoved, false))
        inspect(*selected, touch);
    else if (turnCardPlayed || findScreen<UIFightDisplay>()->chooseBackground->containsWorldPoint(touch.location))
        returnToHand(*selected);
    else
        playDragged(*selected);
}

void UIFight::ccTouchCancelled(const Touch&) {
    UIFightDisplay::HideTips();
    // Only a hand card has to go back to its place; a field card was never moved.
    if (std::exchange(touchMode_, TouchMode::None) != TouchMode::HandCard)
        return;
    if (card* dragged = std::exchange(game().selectedCard, nullptr))
        returnToHand(*dragged);
}

// The tutorial allows the finger to slide by 50 units, the normal game by 10. Other tutorial steps
// open no details.
void UIFight::inspect(card& pressed, const Touch& touch) {
    const int step = game().shownGuideStep;
    if (step == GuideStep::InspectCard && distanceMoved(touch) <= kTutorialTapTolerance) {
        BeginnersGuide::replace(GuideStep::CardValues);
        CardDetail::open(&pressed, touch.location);
        // The tutorial closes it.
        if (auto* detail = runningScene().childByTag<CardDetail>(Tag::CardDetail))
            detail->setTouchEnabled(false);
    } else if (step < 0 && distanceMoved(touch) <= kDragThreshold) {
        CardDetail::open(&pressed, touch.location);
    }
}

void UIFight::returnToHand(card& dragged) {
    // The tag keeps the card from being grabbed again until it has arrived.
    dragged.faceSprite->runAction(act::together({act::moveTo(kReturnSeconds, dragStartPoint),
                                                 act::scaleTo(kReturnSeconds, CardChoose::kHandScale)}),
                                  kReturnAction);
    dragged.setSkillScale(1 / CardChoose::kHandScale);
}

void UIFight::playDragged(card& dragged) {
    // Read before closeChoice, which removes the guide, and handed to the landing, which comes 0.8
    // seconds later.
    const bool tutorialGoesOn =
        game().shownGuideStep == GuideStep::PlayFirstCard || game().guideIndex == GuideStep::PlayBomb;
    closeChoice();
    dragged.setCardVisible(true);
    const auto land = [this, tutorialGoesOn, played = &dragged] {
        if (tutorialGoesOn)
            MoveEndCallBack2(*played);
        else
            MoveEndCallBack(played);
    };
    const Point place = fieldOf(me).lastPoint(dragged.getCardType());
    dragged.faceSprite->runAction(act::sequence({cardMoveAction(place), act::call({this, land})}));
}

}  // namespace kvor

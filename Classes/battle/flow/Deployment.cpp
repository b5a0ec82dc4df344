/*
 * Brings the card of a turn onto the field and then makes the turn pending, which lets the battle
 * resolve it. Cards played by the opponent or automatically set `cardArriving` until they land, so
 * that ActionLogic starts no other turn meanwhile. Skipping leaves out the animation but takes the
 * same landing method.
 */
#include "battle/UIFight.h"
#include "battle/effects/Staging.h"
#include "battle/hud/UIFightDisplay.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "home/tutorial/BeginnersGuide.h"

namespace kvor {
namespace {

constexpr auto kArrivalAnimation = "summon";
constexpr float kPresentedScale = 0.66f;
constexpr Point kPresentedOffset{100, 0};
/// From the window's bottom right corner.
constexpr Point kFlightStart{100, -100};

}  // namespace

Ref<Action> UIFight::cardMoveAction(Point place) {
    const Point presented = winSize().centre() + kPresentedOffset;
    return act::sequence({
        act::together({act::scaleTo(0.2f, kPresentedScale), act::moveTo(0.2f, presented)}),
        act::delay(0.5f),
        act::together({act::scaleTo(0.1f, CardBattle::kFieldScale), act::moveTo(0.1f, place)}),
    });
}

void UIFight::MoveEndCallBack(card* played) {
    if (!played)
        return;
    ownPlayer()->menuSelect1Callback(played);
    setLayerFocus(played->faceSprite);
    focusCard = played;
    // ReadPVPInfo puts the own round aside while this is set, so it must be cleared once the
    // choice is made.
    localChoiceDue = false;
    makeTurnPending();
    markOwnCard(*played);
}

// Makes no turn pending, unlike MoveEndCallBack: the landed card is kept as the selected one and
// the tutorial's next step is shown.
void UIFight::MoveEndCallBack2(card& played) {
    game().selectedCard = &played;
    if (game().shownGuideStep == GuideStep::PlayFirstCard)
        BeginnersGuide::ShowGuide(GuideStep::CardOnField);
    else if (game().guideIndex == GuideStep::PlayBomb)
        BeginnersGuide::ShowGuide(GuideStep::BombFalls);
}

void UIFight::markOwnCard(card& played) {
    addRedEdge(&played);
    if (game().battleEnvironment == Environment::Radiation)
        AddLoopAnimation(SkillKey::Radiation, played);
}

void UIFight::playOpponentsCard() {
    card* played = findPlayer(he)->randEnemyCard();
    // A side without a card to play still gets its turn, or the battle would stand still.
    if (!played)
        return makeTurnPending();
    cardArriving = true;
    setLayerFocus(played->faceSprite);
    if (isSkipping())
        return MoveEndCallback_RandomCard(*played);

    Armature& arrival = addToFace(*played, kArrivalAnimation);
    arrival.playOnceAndRemove();
    arrival.setMovementCallback({this, [this, played](Armature*, MovementEventType event, const std::string&) {
                                     if (event != MovementEventType::Start)
                                         MoveEndCallback_RandomCard(*played);
                                 }});
}

void UIFight::playOwnCardAutomatically() {
    card* played = ownPlayer()->randEnemyCard();
    if (!played)
        return makeTurnPending();
    cardArriving = true;
    Sprite& face = *played->faceSprite;
    setLayerFocus(&face);
    GlobalData::addChildToLayer(played, played->parent());
    if (isSkipping())
        return MoveEndCallback_RandomCard(*played);

    // The face already stands on its field place, which must be read before the face is moved
    // outside the window for the flight. A skipped battle returns earlier and leaves it there.
    const Point place = face.position();
    face.setPosition(winSize().at(1, 0) + kFlightStart);
    face.runAction(act::sequence(
        {cardMoveAction(place), act::call({this, [this, played] { MoveEndCallback_RandomCard(*played); }})}));
}

// The shared end of both automatic ways. The turn is made pending even when the tutorial then
// pauses the battle to explain the opponent's card.
void UIFight::MoveEndCallback_RandomCard(card& arrived) {
    cardArriving = false;
    makeTurnPending();
    if (arrived.owner == me) {
        markOwnCard(arrived);
    } else if (game().shownGuideStep == GuideStep::AwaitEnemyCard) {
        BeginnersGuide::replace(GuideStep::EnemyCountdown);
        pause();
        game().selectedCard = &arrived;
    }
}

void UIFight::OnAutoCard() {
    // Without an open choice the card of this turn is on its way already, or the turn is the opponent's.
    const auto* hud = findScreen<UIFightDisplay>();
    // The flag is taken back before the panel is looked at, so a call that follows an automatic
    // play is used up without playing a second card. startOwnTurn clears it as well.
    if (std::exchange(turnCardPlayed, false) || !hud || !hud->chooseBackground->isVisible())
        return;
    closeChoice();
    playOwnCardAutomatically();
    turnCardPlayed = true;
}

void UIFight::closeChoice() {
    // Without a mode, the release of a finger that still holds a card does nothing in
    // ccTouchEnded.
    touchMode_ = TouchMode::None;
    game().selectedCard = nullptr;
    if (const auto* hud = findScreen<UIFightDisplay>())
        hud->chooseBackground->setVisible(false);
    ownPlayer()->handZone.Hide();
    stopIdleHint();
}

void UIFight::stopIdleHint() {
    stopActionByTag(kIdleHintAction);
    BeginnersGuide::RemoveGuide();
}

}  // namespace kvor

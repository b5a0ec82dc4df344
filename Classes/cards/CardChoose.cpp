/*
 * Keeps a side's hand and lays it in a row on the HUD's choice panel. add marks a card as pending,
 * and the first Show that finds the HUD flies it in and clears the mark, so a later Show merely
 * places it.
 */
#include "cards/CardChoose.h"

#include "battle/hud/UIFightDisplay.h"
#include "cards/LayoutPoints.h"
#include "cards/card.h"

namespace kvor {
namespace {

constexpr Point kFirstCardOffset{-132, -20};
constexpr float kCardSpacing = 130;
constexpr int kHandZ = 10;
constexpr float kFlyInRise = 200;

// The face must already stand at its final place: it jumps right by the distance, and the moves
// then add up to the same distance back and a rise of 200 that is undone.
void flyIn(Sprite& face, float distance) {
    face.setPosition(face.position() + Point{distance, 0});
    face.runAction(act::sequence({
                       act::rotateTo(0, -90),
                       act::together({act::moveBy(0.3f, {-distance, kFlyInRise}), act::rotateTo(0.3f, -45)}),
                       act::delay(0.1f),
                       act::together({act::moveBy(0.3f, {0, -kFlyInRise}), act::rotateTo(0.3f, 0)}),
                   }),
                   CardChoose::kFlyInAction);
}

}  // namespace

void CardChoose::add(card* added) {
    handCards.push_back(added);
    added->entryPending = true;
}

Ref<card> CardChoose::remove(float x, float y) {
    return takeCardAt(handCards, x, y);
}

void CardChoose::Show() {
    // Stored before the HUD is looked up, so the point is up to date even when there is no panel
    // to draw on.
    const Point choosePoint = layoutPoint(game().battleUiPositions, "pChoose");
    chooseX = static_cast<int>(choosePoint.x);
    chooseY = static_cast<int>(choosePoint.y);
    const auto* hud = findScreen<UIFightDisplay>();
    if (!hud)
        return;
    Node& panel = *hud->chooseBackground;
    panel.setVisible(true);
    onMessage(Notification::CardBattleNumber);

    Point place = panel.position() + kFirstCardOffset;
    for (const auto& shown : handCards) {
        shown->setCardVisible(true);
        shown->removeFromParent();
        hud->panelLayer->addChild(shown, kHandZ);
        shown->setScale(kHandScale);
        shown->faceSprite->setPosition(place);
        shown->showPlainly();
        if (std::exchange(shown->entryPending, false)) {
            // Reaches from the panel to the right edge, plus half a panel. In a window 960 wide, a
            // panel at 480 that is 400 wide gives 680, so the first card starts at 348 + 680 =
            // 1028, out of sight.
            flyIn(*shown->faceSprite, winSize().width - panel.position().x + panel.width() / 2);
            onMessage(Notification::ChooseCardAnimation);
        }
        shown->updatePKCooldown();
        place.x += kCardSpacing;
    }
}

void CardChoose::Hide() {
    hideAll(handCards);
}

void CardChoose::toOriginalLayer() {
    for (const auto& each : handCards) {
        each->removeFromParent();
        if (Node* layer = game().getGlobalLayer())
            layer->addChild(each);
    }
}

}  // namespace kvor

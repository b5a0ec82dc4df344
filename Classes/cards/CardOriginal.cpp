/*
 * Holds a list of owned cards and shows it as a single row on the global layer. The order of the
 * list is the order of the row: add changes it at once, but the faces move only at the next Show.
 */
#include "cards/CardOriginal.h"

#include <algorithm>

#include "cards/CardStars.h"
#include "cards/LayoutPoints.h"
#include "cards/card.h"

namespace kvor {
namespace {

constexpr float kStripScale = 0.37f;
constexpr float kStripY = 200;
constexpr float kCardSpacing = 130.4f;
constexpr int kStripZ = 10;

}  // namespace

void CardOriginal::add(card* added) {
    cards.push_back(added);
    // Needs the new card in the list already. Adding another 7 to the ids 7, 8 gives 7, 8, 7 and
    // then 8, 7, 7.
    moveCardsToEnd(cards, added->cardId);
}

Ref<card> CardOriginal::remove(float x, float y) {
    return takeCardAt(cards, x, y);
}

void CardOriginal::Show() {
    const float left = layoutPoint(game().battleUiManagePositions, "pCell").x + game().edgeOffset;
    Node* layer = game().getGlobalLayer();
    int index = 0;
    for (const auto& shown : cards) {
        shown->setScale(kStripScale);
        // A node has one parent at a time, so the card leaves the old one first.
        shown->removeFromParent();
        if (layer)
            layer->addChild(shown, kStripZ);
        shown->faceSprite->setPosition({left + kCardSpacing * index++, kStripY});
        shown->faceSprite->setRotation(0);
        shown->setVisible(true);
    }
}

void CardOriginal::Hide() {
    hideAll(cards);
}

bool CardOriginal::haveCardGreaterThan3Star() const {
    return std::ranges::any_of(cards, [](const card* each) { return each->quality >= kRareQuality; });
}

}  // namespace kvor

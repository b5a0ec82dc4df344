/*
 * Collects the cards picked for sale and shows them as a grid of six columns, filled row by row in
 * list order.
 */
#include "cards/CardToSell.h"

#include "cards/card.h"

namespace kvor {
namespace {

constexpr float kSaleScale = 0.3f;
constexpr Point kFirstCell{81, 562};
constexpr Size kCell{137, 149};
constexpr int kColumns = 6;

}  // namespace

void CardToSell::add(card* added) {
    cards.push_back(added);
}

Ref<card> CardToSell::remove(float x, float y) {
    return takeCardAt(cards, x, y);
}

void CardToSell::Show() {
    int cell = 0;
    for (const auto& shown : cards) {
        // Cell 8 falls in row 1, column 2, at x = 81 + 274 = 355 and y = 562 - 149 = 413.
        const int row = cell / kColumns;
        shown->setCardVisible(true);
        shown->faceSprite->setPosition(kFirstCell + Point{kCell.width * (cell % kColumns), -kCell.height * row});
        shown->setScale(kSaleScale);
        ++cell;
    }
}

void CardToSell::Hide() {
    hideAll(cards);
}

}  // namespace kvor

/*
 * Searches and edits plain card lists for the zones built on them. Hits are tested against the
 * faces from the last card to the first, and cards are told apart by pointer except where an id is
 * given.
 */
#include "cards/CardArrayBase.h"

#include <algorithm>
#include <cmath>

#include "cards/card.h"

namespace kvor {
namespace {

/// Half the scale at which zones show their cards.
constexpr double kHitReach = 0.16;

bool isUnder(const Sprite& face, float x, float y) {
    // A face 100 wide reaches 16 to each side. The distance loses its fraction first, so 15.9 hits
    // and 16 misses.
    return std::abs(std::trunc(x - face.position().x)) < kHitReach * face.width() &&
           std::abs(std::trunc(y - face.position().y)) < kHitReach * face.height();
}

}  // namespace

void CardArrayBase::hideAll(const CardArray& cards) {
    for (const auto& each : cards)
        each->setCardVisible(false);
}

card* CardArrayBase::cardAt(const CardArray& cards, float x, float y) {
    const auto found = std::find_if(cards.rbegin(), cards.rend(),
                                    [=](const card* each) { return isUnder(*each->faceSprite, x, y); });
    return found == cards.rend() ? nullptr : found->get();
}

Ref<card> CardArrayBase::takeCardAt(CardArray& cards, float x, float y) {
    // Held by reference so that the card outlives its removal from the list.
    Ref<card> taken = cardAt(cards, x, y);
    if (taken) {
        taken->setCardVisible(false);
        eraseCard(cards, taken);
    }
    return taken;
}

bool eraseCard(CardArray& cards, const card* erased) {
    const auto found = std::ranges::find(cards, erased, &Ref<card>::get);
    if (found == cards.end())
        return false;
    cards.erase(found);
    return true;
}

bool containsCard(const CardArray& cards, const card* wanted) {
    return std::ranges::find(cards, wanted, &Ref<card>::get) != cards.end();
}

void moveCardsToEnd(CardArray& cards, int cardId) {
    // With id 5, the ids 5, 7, 5, 8 become 7, 8, 5, 5.
    std::stable_partition(cards.begin(), cards.end(), [=](const card* each) { return each->cardId != cardId; });
}

}  // namespace kvor

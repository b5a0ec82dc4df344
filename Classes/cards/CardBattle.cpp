/*
 * Keeps cards in four rows indexed by their type and answers questions about them by type,
 * position, id or point on screen. The lookups over several rows return fresh lists in row order,
 * while getCardArrayByType hands out the row itself. Types without a row are ignored when added
 * and count as empty when asked for. Adding and removing cards here does not lay the rows out
 * again.
 */
#include "cards/CardBattle.h"

#include <algorithm>

#include "cards/CardStars.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"

namespace kvor {
namespace {

bool hasRow(CardType type) {
    return type >= CardType::Leader && type <= CardType::Tactic;
}

std::size_t rowOf(CardType type) {
    // The type's value is the index into kindArrays_, so hasRow has to be asked first for a type
    // that is not known to fit.
    return static_cast<std::size_t>(type);
}

/// A hidden face says too little: a spent tactic is hidden as well.
bool isUnplayed(const card& candidate) {
    const UserInfo* side = findPlayer(candidate.owner);
    // The side's deck and hand decide, and a card whose owner has no player counts as played.
    return side && (side->deckZone.indexOf(candidate) >= 0 || containsCard(side->handZone.handCards, &candidate));
}

}  // namespace

void CardBattle::add(card* added) {
    if (!hasRow(added->cardType))
        return;
    kindArrays_[rowOf(added->cardType)].push_back(added);
    added->entryPending = true;
}

Ref<card> CardBattle::remove(float x, float y) {
    // The first hit wins, so where faces of different kinds overlap, a tactic goes before a fort
    // and a fort before a unit.
    for (const CardType type : {CardType::Tactic, CardType::Fort, CardType::Unit}) {
        if (auto taken = takeCardAt(kindArrays_[rowOf(type)], x, y))
            return taken;
    }
    return nullptr;
}

void CardBattle::removeCard(const card* removed) {
    if (removed && hasRow(removed->cardType))
        eraseCard(kindArrays_[rowOf(removed->cardType)], removed);
}

void CardBattle::removeCard(int cardId) {
    // A separate list, so erasing from the row does not disturb the search result.
    const CardList all = getAllCard();
    if (const auto found = std::ranges::find(all, cardId, &card::cardId); found != all.end())
        removeCard(*found);
}

void CardBattle::removeCardByType(int kind) {
    if (const CardType type = cardTypeOfKind(kind); hasRow(type))
        hideAll(std::exchange(kindArrays_[rowOf(type)], {}));
}

void CardBattle::clear() {
    kindArrays_ = {};
}

const CardArray& CardBattle::getCardArrayByType(CardType type) const {
    // Static, because the caller receives a reference that has to stay valid after the return.
    static const CardArray kNoCards;
    return hasRow(type) ? kindArrays_[rowOf(type)] : kNoCards;
}

card* CardBattle::getCardByTypeAndIndex(CardType type, int index) const {
    // A type without a row counts 0 cards, so any index gives null.
    return index >= 0 && index < countOfCard(type) ? getCardArrayByType(type)[index].get() : nullptr;
}

int CardBattle::countOfCard(CardType type) const {
    return static_cast<int>(getCardArrayByType(type).size());
}

int CardBattle::size() const {
    std::size_t count = 0;
    for (const CardArray& row : kindArrays_)
        count += row.size();
    return static_cast<int>(count);
}

int CardBattle::indexOf(const card& wanted) const {
    const CardArray& row = getCardArrayByType(wanted.cardType);
    const auto found = std::ranges::find(row, &wanted, &Ref<card>::get);
    return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

CardList CardBattle::getAllCard() const {
    return getMoreCardByTypeSet({CardType::Leader, CardType::Unit, CardType::Fort, CardType::Tactic});
}

CardList CardBattle::cardsWithoutLeader() const {
    return getMoreCardByTypeSet({CardType::Unit, CardType::Fort, CardType::Tactic});
}

CardList CardBattle::getMoreCardByTypeSet(std::initializer_list<CardType> types) const {
    CardList chosen;
    chosen.reserve(size());
    for (std::size_t row = 0; row < kindArrays_.size(); ++row) {
        // The rows set the order, not the request: Tactic and Unit asked for in that order still
        // give units first.
        if (std::ranges::find(types, static_cast<CardType>(row)) != types.end())
            chosen.insert(chosen.end(), kindArrays_[row].begin(), kindArrays_[row].end());
    }
    return chosen;
}

card* CardBattle::getCardByID(int cardId) const {
    for (card* each : getAllCard()) {
        // Copies share an id, so one that has been played is passed over and the search goes on to
        // the next.
        if (each->cardId == cardId && isUnplayed(*each))
            return each;
    }
    return nullptr;
}

int CardBattle::numOfCardUnder3Star() const {
    return static_cast<int>(
        std::ranges::count_if(cardsWithoutLeader(), [](const card* each) { return each->quality < kRareQuality; }));
}

void CardBattle::Hide() {
    for (const CardArray& row : kindArrays_)
        hideAll(row);
}

}  // namespace kvor

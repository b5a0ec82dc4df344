/*
 * Keeps the player's filter and sort choices and applies them to lists of cards. All choices share
 * one run of numbers, so a button's tag alone tells which setting it changes. The settings live in
 * the global data, and every list that is filtered here sees a change at its next call. Copies of
 * a card can then be merged into stacks, which keep the order of the list they are given.
 */
#include "collection/filter/CardFilter.h"

#include <algorithm>
#include <unordered_map>

#include "cards/card.h"
#include "core/GlobalData.h"
#include "core/player/UserInfo.h"

namespace kvor {
namespace {

using namespace ScreeningMenuTag;

// Returns a reference, so that reading and changing a choice go through the same mapping. Sort is
// the default case.
int& storedChoice(ScreeningType type) {
    switch (type) {
        case ScreeningType::Kind: return game().typeFilter;
        case ScreeningType::Star: return game().starFilter;
        case ScreeningType::Country: return game().countryFilter;
        default: return game().sortTag;
    }
}

// The choice less its neutral value is the wanted value: star choice 8 less 5 leaves quality 3.
// Values below `lowestFiltered` pass any choice, so a card of kind 0 or quality 0 is never hidden,
// but one of country 0 is hidden once a country is chosen.
bool passes(ScreeningType filter, int value, int lowestFiltered) {
    const int wanted = currentChoice(filter) - neutralChoice(filter);
    return wanted <= 0 || value < lowestFiltered || value == wanted;
}

bool passesFilters(const card& tested) {
    return passes(ScreeningType::Kind, tested.getCardType(), 1) &&
           passes(ScreeningType::Star, tested.getCardQuality(), 1) &&
           passes(ScreeningType::Country, tested.getCardCountry(), 0);
}

/// The lower rank comes first.
int rankOf(const card* ranked) {
    switch (game().sortTag) {
        case MostAttack: return -ranked->getOriginalAttack();
        case MostHp: return -ranked->getOriginalHP();
        case LongestCountdown: return -ranked->getCooldown();
        case LeastAttack: return ranked->getOriginalAttack();
        case LeastHp: return ranked->getOriginalHP();
        case ShortestCountdown: return ranked->getCooldown();
        default: return 0;
    }
}

}  // namespace

// The neutral choices are the borders: 0 to 4 is Kind, 5 to 10 Star, 11 to 16 Country, and 17
// upwards Sort. A new choice must stay within its range.
ScreeningType screeningTypeOf(int choice) {
    if (choice < AllStars)
        return ScreeningType::Kind;
    if (choice < AllCountries)
        return ScreeningType::Star;
    return choice < Unsorted ? ScreeningType::Country : ScreeningType::Sort;
}

int neutralChoice(ScreeningType type) {
    switch (type) {
        case ScreeningType::Kind: return AllKinds;
        case ScreeningType::Star: return AllStars;
        case ScreeningType::Country: return AllCountries;
        default: return Unsorted;
    }
}

int currentChoice(ScreeningType type) {
    return storedChoice(type);
}

bool makeChoice(int choice) {
    return std::exchange(storedChoice(screeningTypeOf(choice)), choice) != choice;
}

CardList filteredAndSorted(CardList cards) {
    std::erase_if(cards, [](const card* each) { return !passesFilters(*each); });
    std::ranges::stable_sort(cards, {}, rankOf);
    return cards;
}

CardList filteredAndSorted(const CardArray& cards) {
    return filteredAndSorted(CardList(cards.begin(), cards.end()));
}

// Gives 0 when there is no own player.
int ownedCopies(int cardId) {
    const UserInfo* player = ownPlayer();
    return player ? static_cast<int>(std::ranges::count(player->ownedCards.cards, cardId, &card::cardId)) : 0;
}

// For ids 1, 2, 1, keeping the first gives 1 twice, then 2. Keeping the last reverses the list,
// stacks it and reverses the stacks, which gives 2, then 1 twice, with the later copy on top.
std::vector<CardStack> stackCopies(CardList cards, KeptCopy kept) {
    if (kept == KeptCopy::Last)
        std::ranges::reverse(cards);
    std::vector<CardStack> stacks;
    std::unordered_map<int, std::size_t> placeOfId;
    for (card* each : cards) {
        // The size before the push is the index that a new stack will get; for a known id the
        // stored index stays.
        const auto [place, isNew] = placeOfId.try_emplace(each->cardId, stacks.size());
        if (isNew)
            stacks.push_back({each});
        else
            ++stacks[place->second].count;
    }
    if (kept == KeptCopy::Last)
        std::ranges::reverse(stacks);
    return stacks;
}

}  // namespace kvor

/*
 * Remembers the excluded cards by filter, so that those of one filter can be read or dropped on
 * their own. A returning card is compared with the cards already held and joins them when it
 * matches one.
 */
#include "cards/CardNotMeetScreening.h"

#include <algorithm>

#include "cards/CardArrayBase.h"
#include "cards/card.h"

namespace kvor {
namespace {

int filteredValue(const card& tested, ScreeningType filter) {
    switch (filter) {
        case ScreeningType::Kind: return tested.getCardType();
        case ScreeningType::Star: return tested.quality;
        default: return tested.country;
    }
}

}  // namespace

void CardNotMeetScreening::addObject(card* excluded, ScreeningType filter) {
    excluded_[filter].push_back(excluded);
}

// The pointer leads into the map, so it must not be used after the filter's entry has been
// removed.
const CardArray* CardNotMeetScreening::arrayForKey(ScreeningType filter) const {
    const auto found = excluded_.find(filter);
    return found == excluded_.end() ? nullptr : &found->second;
}

CardList CardNotMeetScreening::allElements() const {
    CardList all;
    for (const auto& [filter, cards] : excluded_)
        all.insert(all.end(), cards.begin(), cards.end());
    return all;
}

void CardNotMeetScreening::removeObjectForKey(ScreeningType filter) {
    excluded_.erase(filter);
}

void CardNotMeetScreening::removeCard(const card* removed) {
    for (auto& [filter, cards] : excluded_)
        eraseCard(cards, removed);
}

void CardNotMeetScreening::removeAllObjects() {
    excluded_.clear();
}

bool CardNotMeetScreening::CardIsNeedScreening(card* returning) {
    // The first filter that matches wins, so a call records the card at most once. If Kind finds
    // no match and Star holds a card of quality 3, a returning card of quality 3 is filed under
    // Star, and Country is not tried.
    for (const ScreeningType filter : {ScreeningType::Kind, ScreeningType::Star, ScreeningType::Country}) {
        const CardArray* cards = arrayForKey(filter);
        const auto isAlike = [&](const card* other) {
            return filteredValue(*other, filter) == filteredValue(*returning, filter);
        };
        if (cards && std::ranges::any_of(*cards, isAlike)) {
            addObject(returning, filter);
            return true;
        }
    }
    return false;
}

}  // namespace kvor

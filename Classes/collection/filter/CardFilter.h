#pragma once

#include <vector>

#include "cards/CardNotMeetScreening.h"

// The filters and the order that all lists of owned cards share. The choices are kept in `GlobalData`.

namespace kvor {

/// One choice, and the tag of its button. Each filter's "all" is followed by its values from 1 up.
namespace ScreeningMenuTag {
enum : int {
    AllKinds = 0,
    Leaders,
    Units,
    AllStars = 5,
    AllCountries = 11,
    Unsorted = 17,
    MostAttack,
    MostHp,
    LongestCountdown,
    LeastAttack,
    LeastHp,
    ShortestCountdown,
};
}  // namespace ScreeningMenuTag

ScreeningType screeningTypeOf(int choice);
/// The choice of that type which filters or sorts nothing.
int neutralChoice(ScreeningType type);
int currentChoice(ScreeningType type);
/// False when the choice was already the current one.
bool makeChoice(int choice);

/// The cards that pass the current filters, in the current order. Equal cards keep theirs.
CardList filteredAndSorted(CardList cards);
CardList filteredAndSorted(const CardArray& cards);

/// One entry of a list: a card that stands for all its copies.
struct CardStack {
    engine::Ref<card> top;
    int count = 1;
};

/// How many of this card the own player has, in teams or not.
int ownedCopies(int cardId);

enum class KeptCopy { First, Last };

/// One stack for each card id, at the place of the copy that is kept.
std::vector<CardStack> stackCopies(CardList cards, KeptCopy kept);

}  // namespace kvor

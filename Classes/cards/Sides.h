#pragma once

#include <string>

#include "cards/CardBattle.h"

namespace kvor {

/// `he` for `me`, and `me` for any other key.
const std::string& otherSide(const std::string& side);

/// The field of a side that takes part in the running battle.
CardBattle& fieldOf(const std::string& side);

/// Whether the battle is one of the kinds in which the first mover is announced, and handicapped.
bool isAgainstPlayer();

/// The card whose turn is being resolved, whoever answers it; null outside a turn.
card* actingCard();

}  // namespace kvor

#pragma once

#include "cards/CardTypes.h"

/// The chance in which cards are dealt and which the computer plays. No other client has to reproduce it,
/// and nothing else draws from it, so effects on screen cannot change the course of a battle.
namespace kvor {

inline constexpr int kHandSize = 3;

/// Null for an empty list.
card* pickAtRandom(const CardList& cards);
void seedDealer(unsigned seed);

}  // namespace kvor

#pragma once

#include <vector>

#include "cards/CardTypes.h"

namespace kvor {

class CardBattle;

/// What a skill asks of a card before it may pick it.
enum class eFitType {
    fitReady,
    fitNearlyReady,
    fitWounded,
    fitNotJammed,
    fitNotStunned,
    fitNotImprisoned,
    fitNotRadiated,
    fitNotChaotic,
    fitHasBuffSkill,
    fitHasClearableDebuff,
    fitAlive,
    fitCanAttack,
};

/// The cards of one row, living and dead, that are of the country; 0 is any country.
CardList getAttackedArray(const CardBattle& field, CardType type, int country);

/// The cards that pass every filter and stand at `firstIndex` of their row or further right.
CardList getByFlagCard(const CardList& cards, const std::vector<eFitType>& filters, int firstIndex);

}  // namespace kvor

/*
 * Narrows the cards of a battlefield down to those a skill may pick. getAttackedArray takes one
 * row and can restrict it to a country, while getByFlagCard keeps the cards of a given list that
 * meet a set of conditions. Both build new lists of pointers and leave the field as it is.
 */
#include "battle/rules/Targets.h"

#include <algorithm>

#include "cards/CardBattle.h"
#include "cards/card.h"

namespace kvor {
namespace {

bool hasSkillToRouse(const card& tested) {
    // An active skill with a value of 0 does not count.
    return std::ranges::any_of(tested.skills,
                               [](const Skill* skill) { return skill->isActive() && skill->value > 0; });
}

bool fits(const card& tested, eFitType filter) {
    switch (filter) {
        case eFitType::fitReady: return tested.getCooldown() <= 0;
        case eFitType::fitNearlyReady: return tested.isNearlyReady();
        case eFitType::fitWounded: return tested.isWounded();
        case eFitType::fitNotJammed: return !tested.holds(SkillKey::Jam);
        case eFitType::fitNotStunned: return !tested.holds(SkillKey::Stun);
        case eFitType::fitNotImprisoned: return !tested.holds(SkillKey::Imprison);
        case eFitType::fitNotRadiated: return !tested.holds(SkillKey::Radiation);
        case eFitType::fitNotChaotic: return !tested.holds(SkillKey::Chaos);
        case eFitType::fitHasBuffSkill: return hasSkillToRouse(tested);
        case eFitType::fitHasClearableDebuff: return tested.holdsCleanableEffect();
        case eFitType::fitAlive: return tested.isAlive();
        case eFitType::fitCanAttack: return tested.getCurAttack() > 0;
    }
    // Reached only by a value that names no enumerator, which then fits no card.
    return false;
}

}  // namespace

CardList getAttackedArray(const CardBattle& field, CardType type, int country) {
    CardList cards = field.getMoreCardByTypeSet({type});
    if (country != 0)
        std::erase_if(cards, [=](const card* each) { return each->country != country; });
    return cards;
}

CardList getByFlagCard(const CardList& cards, const std::vector<eFitType>& filters, int firstIndex) {
    CardList fitting;
    for (card* each : cards) {
        const bool passes = std::ranges::all_of(filters, [=](eFitType filter) { return fits(*each, filter); });
        // An index of 0 skips the position test, so a card off the field, whose index is negative,
        // can stay in too. With 2, a card at 1 is dropped and those at 2 and 3 are kept.
        if (passes && (firstIndex == 0 || each->fieldIndex() >= firstIndex))
            fitting.push_back(each);
    }
    return fitting;
}

}  // namespace kvor

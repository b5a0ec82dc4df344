/*
 * Decides which card a hostile skill ends on and what comes back from it. The skill methods ask in
 * order: jam before the target is touched, shield to pick the card, intercept on that card, and
 * payback once the effect has landed. Used shields, the step counter and the queue of returned
 * casts are shared game state, so one cast influences later ones.
 */
#include <algorithm>

#include "cards/CardBattle.h"
#include "cards/card.h"
#include "cards/card/CastSteps.h"
#include "core/GlobalData.h"

// What may stand between a hostile skill and its target: jam, shield, intercept and payback.

namespace kvor {

bool Cast::isJammed() const {
    return skill.ownSkill && caster.holds(SkillKey::Jam);
}

void card::becomeDefender() const {
    game().targetIndex = unitIndex();
}

card& card::shield(const Cast& cast) {
    if (!isEnemyOf(cast.caster))
        return *this;
    std::vector<int>& usedShields = game().shieldsUsedThisTurn;
    const int own = unitIndex();
    // The left neighbour is asked first, and an index already used this turn is passed over.
    for (const int index : {own - 1, own + 1}) {
        card* neighbour = ownField().unit(index);
        if (!neighbour || !neighbour->canShield(cast.skill) || std::ranges::count(usedShields, index) > 0)
            continue;
        usedShields.push_back(index);
        StepDetails details;
        if (cast.skill.all)
            details = {.timing = StepTiming::WithPrevious, .deferral = game().stepCounter++};
        createAnimationNode(*neighbour->getSkillByName(SkillKey::Shield), neighbour, this, details);
        return *neighbour;
    }
    return *this;
}

bool card::canShield(const Skill& hostile) const {
    // A neighbour that the skill will hit anyway does not step in. If a skill for all has country
    // rule 2, a neighbour of country 2 stays out, while one of country 1 may shield.
    const bool hitAnyway = hostile.all && (hostile.countryRule == 0 || hostile.countryRule == country);
    if (hitAnyway || !isAlive() || !has(SkillKey::Shield))
        return false;
    // A card only steps in for a debuff that can affect it.
    switch (hostile.key) {
        case SkillKey::Jam: return canBeJammed();
        case SkillKey::Chaos: return canBeConfused();
        case SkillKey::Threaten: return canBeThreatened();
        default: return true;
    }
}

bool card::intercepts(const Cast& cast) const {
    return has(SkillKey::Intercept) && isEnemyOf(cast.caster) && fiftyPercent();
}

void card::recordIntercept(const Cast& cast) {
    createAnimationNode(*getSkillByName(SkillKey::Intercept), &cast.caster, this, hitSteps(cast.skill));
}

bool card::cancelsByIntercept(const Cast& cast) {
    if (!intercepts(cast))
        return false;
    recordIntercept(cast);
    return true;
}

void card::payback(const Cast& cast) {
    // Only an own skill is paid back, so two cards cannot return the same skill to each other
    // forever.
    if (has(SkillKey::Payback) && cast.skill.ownSkill && cast.caster.isUnit() && isEnemyOf(cast.caster) &&
        fiftyPercent())
        game().injuredSkillQueue.push_back({this, cast.skill.returnedTo(cast.caster)});
}

}  // namespace kvor

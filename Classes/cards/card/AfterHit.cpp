/*
 * Settles what a hit leaves behind: poison, imprisonment, stun and thorn damage fall on the card
 * the method is called on, while vampire and rescue turn the last hit into healing. Live stats
 * change at once, and the matching step is recorded for the screen. Both healing skills read the
 * shared `lastDamage`, so it must be set before they run; rescue then clears it.
 */
#include <algorithm>

#include "battle/steps/FightAdvance.h"
#include "cards/CardBattle.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

auto livingUnits(const CardBattle& field) {
    return std::ranges::count_if(field.getCardArrayByType(CardType::Unit), &card::isAlive);
}

/// Heals by the skill's value, but by no more than the hit just dealt and the patient lacks.
void healFromLastHit(const Skill& skill, card& attacker, card& patient) {
    // A value of 5 after a hit of 3, on a patient with `hpDelta` -4, heals 3. Both callers check
    // for a wound first, which keeps the last bound positive.
    const int healing = std::min({skill.value, std::abs(game().lastDamage), -patient.hpDelta});
    patient.setAppHP(healing);
    card::createAnimationNode(skill, &attacker, &patient, {.hpDelta = healing});
    patient.lostBloodAnimation(healing);
}

}  // namespace

int card::valor() const {
    const Skill* skill = getSkillByName(SkillKey::Valor);
    // Only strictly fewer living units count: 2 against 3 gives the value, 3 against 3 gives 0.
    return skill && livingUnits(ownField()) < livingUnits(enemyField()) ? skill->value : 0;
}

void card::poison(const Cast& cast, bool shown) {
    const int strength = cast.skill.value;
    // Poison does not add up: 3 replaces 2, but 2 on top of 3 changes nothing and records no step.
    if (getRetainSkillValue(SkillKey::Poison) >= strength)
        return;
    upRetainSkill(strength, SkillKey::Poison);
    if (shown)
        createAnimationNode(cast.skill, &cast.caster, this, {.shownValue = strength, .hasStateLabel = true});
}

void card::imprison(const Cast& cast) {
    // A dead card still draws.
    if (isLocked() || !isNearlyReady() || !fiftyPercent() || !isAlive())
        return;
    createAnimationNode(cast.skill, &cast.caster, this, {.hasStateLabel = true});
    upRetainSkill(1, SkillKey::Imprison);
}

void card::thorns(const Skill& skill) {
    const int damage = damageThroughEffects(skill.value);
    setAppHP(-damage);
    const StepTiming timing = skill.all ? StepTiming::WithPrevious : StepTiming::AfterPrevious;
    createAnimationNode(skill, this, this, {.timing = timing, .hpDelta = -damage});
    lostBloodAnimation(-damage);
    dead();
    if (drawsResurrection())
        revive();
}

void card::stun(card& defender) {
    const Skill* skill = defender.getSkillByName(SkillKey::Stun);
    if (!skill || holds(SkillKey::Stun))
        return;
    createAnimationNode(*skill, &defender, this, {.hasStateLabel = true});
    upRetainSkill(1, SkillKey::Stun);
}

void card::vampire(const Skill& skill) {
    if (isUnit() && canBeHealed())
        healFromLastHit(skill, *this, *this);
}

void card::rescue(const Skill& skill) {
    card* leader = ownField().leader();
    if (!leader || !leader->isWounded())
        return;
    healFromLastHit(skill, *this, *leader);
    game().lastDamage = 0;
}

}  // namespace kvor

/*
 * Applies friendly skills to the card they are invoked on. Rouse, lead and protect share
 * `takeBuff`, and heal runs the same course itself: fix the amount, change the effect or the HP,
 * record the steps, then let `followUpBuff` offer the two reactions. Favor queues a copy of the
 * skill for the caster, and usurp gives the same kind of gain to the enemy unit that faces the
 * buffed one. The amount passes from a cast to its copy through the shared `buffValue`.
 */
#include "cards/CardBattle.h"
#include "cards/baseSkill.h"
#include "cards/card.h"
#include "cards/card/CastSteps.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

/// A copy that favor returns gives as much as the last buff that was cast in earnest.
int buffAmount(const Cast& cast) {
    // An own cast of value 2 with bonus 1 stores 3; a returned copy then reads that 3, whatever
    // its own value and bonus are.
    if (cast.skill.ownSkill)
        game().buffValue = cast.amount();
    return game().buffValue;
}

}  // namespace

void card::rouse(const Cast& cast) {
    if (!holds(SkillKey::Blockade) && canBeSpurred())
        takeBuff(cast);
}

void card::lead(const Cast& cast) {
    // This looks at the jam itself and not at `isJammed()`, so a jammed caster cannot lead even
    // with a returned copy.
    if (!holds(SkillKey::Blockade) && !cast.caster.holds(SkillKey::Jam) && canBeSpurred())
        takeBuff(cast);
}

bool card::protect(const Cast& cast) {
    if (cast.caster.holds(SkillKey::Jam) || !isUnit())
        return false;
    takeBuff(cast);
    return true;
}

void card::takeBuff(const Cast& cast) {
    const StepDetails shown = stackBuff(cast.skill.key, buffAmount(cast));
    createAnimationNode(cast.skill, &cast.caster, this, hitSteps(cast.skill, shown));
    followUpBuff(cast);
}

// Lead goes into the effect and into the attack, and is shown as a change of attack. Any other
// buff only raises its effect and shows the amount on the state label.
StepDetails card::stackBuff(SkillKey key, int amount) {
    addToEffect(key, amount);
    if (key != SkillKey::Lead)
        return {.shownValue = amount, .hasStateLabel = true};
    changeAttackBy(key, amount);
    return {.attackDelta = amount, .hasStateLabel = true};
}

void card::heal(const Cast& cast) {
    if (cast.caster.holds(SkillKey::Jam) || !isUnit() || !canBeHealed())
        return;
    // The amount is taken only after the checks above, so a refused heal leaves `buffValue` as it
    // was.
    const int healing = cappedHealing(buffAmount(cast));
    setAppHP(healing);
    createAnimationNode(cast.skill, &cast.caster, this, hitSteps(cast.skill, {.hpDelta = healing}));
    lostBloodAnimation(healing, deferralIfAll(cast.skill, Deferral::Number));
    followUpBuff(cast);
}

void card::treat(const Cast& cast, Neighbour position) {
    if (!isUnit() || !isAlive())
        return;
    // The three treatments play together; the pause keeps them apart from what went before.
    if (position == Neighbour::Left || !cast.skill.ownSkill)
        recordStep(make<FightAdvance>(StepAction::Blank, this, StepTiming::AfterPrevious, animType::Target));
    // Radiation is tested after the pause has been recorded, so the other treatments stay apart
    // from earlier steps even when this card gains nothing.
    if (holds(SkillKey::Radiation))
        return;
    const int healing = cappedHealing(buffAmount(cast));
    setAppHP(healing);
    createAnimationNode(cast.skill, this, this,
                        {.timing = StepTiming::WithPrevious, .hpDelta = healing, .hasStateLabel = true});
    lostBloodAnimation(healing, Deferral::Number);
    // The caster's own treatment earns no favor; only its neighbours may send a copy back.
    if (position != Neighbour::Self)
        favor(cast);
    offerUsurp(cast);
}

bool card::clean(const Cast& cast) {
    if (game().battleEnvironment == Environment::Radiation || cast.isJammed() || effects.empty())
        return false;
    // Having had effects is enough for success: favor is offered and the result is true even if
    // none of them was cleanable. Only the animation depends on a removal.
    const auto removed = std::erase_if(effects, [](const auto& entry) { return entry.second->cleanable; });
    favor(cast);
    if (removed > 0)
        createAnimationNode(cast.skill, &cast.caster, this, hitSteps(cast.skill));
    return true;
}

void card::refresh(const Skill& skill) {
    if (!isAlive() || !canBeHealed())
        return;
    // The check above guarantees a wound, so an `hpDelta` of -7 gives a healing of 7 and brings
    // the card back to its table HP.
    const int healing = -hpDelta;
    setAppHP(healing);
    createAnimationNode(skill, nullptr, this, {.hpDelta = healing});
    lostBloodAnimation(healing);
}

void card::unite(const Skill& skill) {
    if (!isAlive() || !isUnit())
        return;
    const int own = fieldIndex();
    int compatriots = 0;
    for (const card* neighbour : {ownField().unit(own - 1), ownField().unit(own + 1)}) {
        if (neighbour && neighbour->isAlive() && neighbour->country == country)
            ++compatriots;
    }
    if (compatriots == 0)
        return;

    // With a value of 2 and two living neighbours of the same country the gain is 4: the attack
    // rises by 4 and up to 4 HP are healed. Radiation blocks the healing but not the attack.
    const int gain = skill.value * compatriots;
    const int healing = holds(SkillKey::Radiation) ? 0 : cappedHealing(gain);
    setAppHP(healing);
    upRetainSkill(compatriots, SkillKey::Unite);
    changeAttackBy(SkillKey::Unite, gain);
    if (const Skill* shown = getSkillByName(SkillKey::Unite))
        createAnimationNode(*shown, this, this, {.hpDelta = healing, .attackDelta = gain, .hasStateLabel = true});
    if (healing > 0)
        lostBloodAnimation(healing);
}

void card::crazy(const Skill& skill) {
    // Crazy stays out of `attackDelta`; `fullAttack()` adds it through `getSubAttack()`.
    addToEffect(SkillKey::Crazy, skill.value);
    createAnimationNode(skill, this, this, {.attackDelta = skill.value, .hasStateLabel = true});
}

void card::followUpBuff(const Cast& cast) {
    if (this != &cast.caster)
        favor(cast);
    offerUsurp(cast);
}

void card::favor(const Cast& cast) {
    // Requiring an own skill stops a returned copy from being returned again without end. The draw
    // stands last, so no chance is spent when another condition already fails.
    if (has(SkillKey::Favor) && cast.skill.ownSkill && cast.caster.isUnit() && fiftyPercent())
        game().followUpSkillQueue.push_back(cast.skill.returnedTo(cast.caster));
}

void card::offerUsurp(const Cast& cast) {
    card* opposite = cast.caster.enemyField().unit(unitIndex());
    if (opposite && opposite->canUsurp(cast.skill.key))
        opposite->usurp(cast, *this);
}

bool card::canUsurp(SkillKey buff) const {
    if (!has(SkillKey::Usurp) || !isAlive())
        return false;
    switch (buff) {
        case SkillKey::Rouse:
        // A countdown of 1 is enough here, while the buffed card needs 0: the usurper belongs to
        // the other side and acts in the next turn.
        case SkillKey::Lead: return !holds(SkillKey::Blockade) && !isLocked() && isNearlyReady();
        case SkillKey::Heal:
        case SkillKey::Treat: return !holds(SkillKey::Blockade) && !holds(SkillKey::Radiation);
        default: return true;
    }
}

void card::usurp(const Cast& cast, card& buffed) {
    StepDetails shown;
    if (cast.skill.key == SkillKey::Heal || cast.skill.key == SkillKey::Treat) {
        shown = {.timing = StepTiming::WithPrevious, .hpDelta = cappedHealing(cast.amount())};
        if (shown.hpDelta <= 0)
            return;
        setAppHP(shown.hpDelta);
    } else {
        shown = stackBuff(cast.skill.key, cast.amount());
    }
    const int order = game().stepCounter;
    // Two places are reserved for each usurp. With the counter at 4 the theft plays at 105 and the
    // gain at 106, and the next pair takes 107 and 108, so pairs do not mix.
    game().stepCounter += 2;
    shown.deferral = order + Deferral::CountedUsurpedBuff;
    createAnimationNode(*getSkillByName(SkillKey::Usurp), this, &buffed,
                        {.deferral = order + Deferral::CountedUsurp});
    createAnimationNode(cast.skill, this, this, shown);
    lostBloodAnimation(shown.hpDelta, shown.deferral);
}

}  // namespace kvor

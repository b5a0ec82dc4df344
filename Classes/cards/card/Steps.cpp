/*
 * Turns battle events into FightAdvance steps and hands them to recordStep. A step carries an
 * animation, the card it plays on, its slot and its timing against the step before it, so the
 * order of recording is part of the result. Skill effects may give up to three steps, while shots,
 * impacts, losses of health and deaths build theirs directly. A deferral passes through to
 * recordStep, and the value 0 marks a step as immediate.
 */
#include "battle/steps/FightAdvance.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

// Builds the step without recording it. The Own slot plays on the source, the other slots on the
// target, while `source` and `other` keep the same two cards in all cases.
Ref<FightAdvance> skillStep(const Skill& skill, animType slot, card* source, card* target,
                            const StepDetails& details) {
    auto step =
        make<FightAdvance>(skill.animation(slot), slot == animType::Own ? source : target, details.timing, slot);
    step->skillName = skill.keyText;
    step->source = source;
    step->other = target;
    step->hpDelta = details.hpDelta;
    step->attackDelta = details.attackDelta;
    step->shownValue = details.shownValue;
    // A loop step keeps the defaults for the acting card and the state label.
    if (slot != animType::Loop) {
        step->focusCard = actingCard();
        step->hasStateLabel = details.hasStateLabel;
    }
    return step;
}

void recordDeathStep(card& fallen, const char* action, int deferral = 0) {
    auto& step =
        recordStep(make<FightAdvance>(action, &fallen, StepTiming::AfterPrevious, animType::Own), deferral);
    step.source = &fallen;
    step.other = &fallen;
}

}  // namespace

void card::createAnimationNode(const Skill& skill, card* source, card* target) {
    createAnimationNode(skill, source, target, {});
}

// Records Own, then Target, then Loop, and skips a slot whose animation is empty. At most one of
// the first two steps takes the focus: for a shield it is Target, otherwise Own, or Target when
// there is no Own.
void card::createAnimationNode(const Skill& skill, card* source, card* target, const StepDetails& details) {
    const bool hasOwn = !skill.animation(animType::Own).empty();
    const bool isShield = skill.key == SkillKey::Shield;
    const bool immediate = details.deferral == 0;
    const auto record = [&](animType slot) -> FightAdvance& {
        return recordStep(skillStep(skill, slot, source, target, details), details.deferral);
    };

    if (hasOwn)
        record(animType::Own).focusOnTarget = immediate;

    if (!skill.animation(animType::Target).empty()) {
        FightAdvance& step = record(animType::Target);
        step.focusOnTarget = immediate && (isShield || !hasOwn);
        // Without an Own step the timing from `details` stands. The timing is set before the swap
        // below, so it moves with the step: an immediate shield ends as Target, Own.
        if (hasOwn)
            step.timing = isShield ? StepTiming::AfterPrevious : StepTiming::WithPrevious;
        // A shield shows first on the card that it covers.
        if (StepList& steps = game().turnAdvances; hasOwn && isShield && immediate)
            std::iter_swap(steps.rbegin(), steps.rbegin() + 1);
    }

    if (!skill.animation(animType::Loop).empty()) {
        FightAdvance& step = record(animType::Loop);
        step.focusOnTarget = immediate && isShield;
        // The loop's order is one past the deferral: 0 gives 1, and 2 gives 3.
        step.deferOrder = details.deferral + 1;
    }
}

void card::lostBloodAnimation(int change, int deferral) {
    if (change == 0)
        return;
    // std::to_string writes the minus but no plus, so the plus is added here: 3 ends in "+3" and
    // -3 in "-3".
    const std::string action = StepAction::LostBlood + std::string(change > 0 ? "+" : "") + std::to_string(change);
    recordStep(make<FightAdvance>(action, this, StepTiming::AfterPrevious, animType::Own), deferral);
}

void card::recordDeath(int deferral) {
    // The flag is set in the same expression that tests it, so further calls record nothing while
    // it stays set.
    if (std::exchange(deathRecorded, true))
        return;
    recordDeathStep(*this, isLeader() ? StepAction::LeaderDeath : StepAction::Death, deferral);
    if (isLeader()) {
        recordDeathStep(*this, StepAction::Explosions);
        recordDeathStep(*this, StepAction::Death);
    }
}

void card::recordShot(card& target, card* source) {
    // A temporary skill, filled from this card's attack type, supplies the animation and the key
    // text.
    Skill attack;
    attack.initAttack(attackType);
    auto& shot = recordStep(
        make<FightAdvance>(attack.animation(animType::Own), this, StepTiming::AfterPrevious, animType::Own));
    shot.skillName = attack.keyText;
    shot.source = source;
    shot.other = &target;
    shot.focusOnTarget = true;
    shot.focusCard = actingCard();
}

// Plays on the target with WithPrevious timing, so it runs together with whatever step was
// recorded just before it. Damage is passed as a positive number and stored negated: 4 becomes an
// hpDelta of -4.
void card::recordImpact(card& target, int damage) {
    Skill attack;
    attack.initAttack(attackType);
    auto& impact = recordStep(make<FightAdvance>(attack.animation(animType::Target), &target,
                                                 StepTiming::WithPrevious, animType::Target));
    impact.source = this;
    impact.hpDelta = -damage;
}

}  // namespace kvor

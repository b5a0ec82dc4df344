/*
 * Lays lingering debuffs on cards. For chaos, jam, threaten and enfeeble, once the target
 * qualifies, `shield` chooses the card that takes the skill and that card may intercept; otherwise
 * the effect is set, a step recorded and payback offered. Everything after `shield` must therefore
 * act on `hit`, which is also the result. Blockade and radiation skip these defences and mark the
 * card directly.
 */
#include <algorithm>

#include "cards/Sides.h"
#include "cards/card.h"
#include "cards/card/CastSteps.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr StepDetails kNewMark{.shownValue = 1, .hasStateLabel = true};

/// A jam that was paid back and then failed must not look like one that worked.
void hideLastPayback() {
    const StepList& steps = game().turnAdvances;
    // The search runs from the end, so it finds the latest payback. That step is blanked in place
    // rather than removed, which leaves the rest of the list undisturbed.
    const auto found = std::find_if(steps.rbegin(), steps.rend(), [](const FightAdvance* step) {
        return step->skillName == skillKeyText(SkillKey::Payback);
    });
    if (found != steps.rend()) {
        (*found)->actionName = StepAction::Blank;
        (*found)->timing = StepTiming::AfterPrevious;
    }
}

}  // namespace

card& card::chaos(const Cast& cast) {
    if (cast.isJammed() || !canBeConfused())
        return *this;
    becomeDefender();
    card& hit = shield(cast);
    if (!hit.isUnit() || hit.cancelsByIntercept(cast))
        return hit;
    hit.upRetainSkill(1, SkillKey::Chaos);
    createAnimationNode(
        cast.skill, &cast.caster, &hit,
        {.shownValue = 1, .hasStateLabel = true, .deferral = deferralIfAll(cast.skill, Deferral::Hit)});
    hit.payback(cast);
    return hit;
}

card& card::jam(const Cast& cast) {
    const GlobalData& state = game();
    if ((state.battleEnvironment == Environment::NoOwnJam && state.battleOwner == state.userName) ||
        cast.isJammed())
        return *this;
    becomeDefender();
    if (holds(SkillKey::Jam))
        return *this;
    // The draw comes before the countdown is looked at.
    if (!fiftyPercent()) {
        // Only a returned copy has a payback step to hide; an own jam that loses the draw leaves
        // no trace.
        if (!cast.skill.ownSkill)
            hideLastPayback();
        return *this;
    }
    if (!isNearlyReady())
        return *this;

    card& hit = shield(cast);
    if (hit.cancelsByIntercept(cast))
        return hit;
    hit.upRetainSkill(1, SkillKey::Jam);
    createAnimationNode(cast.skill, &cast.caster, &hit,
                        {.hasStateLabel = true, .deferral = deferralIfAll(cast.skill, Deferral::Hit)});
    hit.payback(cast);
    return hit;
}

card& card::threaten(const Cast& cast) {
    if (cast.isJammed() || !canBeThreatened())
        return *this;
    becomeDefender();
    card& hit = shield(cast);
    if (!hit.isUnit() || hit.cancelsByIntercept(cast))
        return hit;
    // The loss stops at the attack the card has: 5 against an attack of 3 takes 3, leaving 0.
    // Effect and attack must change by this same amount, not by the full value of the cast.
    const int loss = std::min(cast.amount(), hit.getCurAttack());
    hit.addToEffect(SkillKey::Threaten, loss);
    hit.changeAttackBy(SkillKey::Threaten, -loss);
    createAnimationNode(cast.skill, &cast.caster, &hit,
                        hitSteps(cast.skill, {.attackDelta = -loss, .hasStateLabel = true}));
    hit.payback(cast);
    return hit;
}

card& card::enfeeble(const Cast& cast) {
    if (cast.isJammed())
        return *this;
    becomeDefender();
    if (!isUnit())
        return *this;
    card& hit = shield(cast);
    if (hit.cancelsByIntercept(cast))
        return hit;
    // Enfeeble adds up: 2 and then 3 make 5, which `damageThroughEffects` adds to later damage.
    hit.addToEffect(SkillKey::Enfeeble, cast.amount());
    createAnimationNode(cast.skill, &cast.caster, &hit,
                        hitSteps(cast.skill, {.shownValue = cast.skill.value, .hasStateLabel = true}));
    hit.payback(cast);
    return hit;
}

void card::blockade(const Cast& cast) {
    if (!isAlive())
        return;
    // The step is recorded only for a new mark, so repeating the skill does not replay it.
    if (!holds(SkillKey::Blockade))
        createAnimationNode(cast.skill, &cast.caster, this, kNewMark);
    upRetainSkill(1, SkillKey::Blockade);
}

void card::radiation(const Cast& cast) {
    if (!isUnit())
        return;
    // A dead unit is marked too, but without a step; blockade leaves dead cards alone.
    if (!holds(SkillKey::Radiation) && isAlive())
        createAnimationNode(cast.skill, &cast.caster, this, kNewMark);
    upRetainSkill(1, SkillKey::Radiation);
}

bool card::raid(const std::string& side, int index) {
    const card* faced = fieldOf(side).unit(index);
    return faced && faced->getCooldown() == 0;
}

}  // namespace kvor

/*
 * Casts a card's skills and the answers they provoke. AttackSkillBase is the common path: it makes
 * the owner the acting card, bounds the nesting and the casts of a turn, and hands the skills to
 * SkillCast in list order. Answers come back in through answerWith and parentAttackSkill, so the
 * indexes and the depth are scoped and return to their former values when a call ends.
 */
#include <utility>

#include "battle/UIFight.h"
#include "battle/rules/RuleLimits.h"
#include "battle/rules/SkillCast.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

/// Gives a number another value for the length of a scope.
class ScopedValue {
public:
    ScopedValue(int& variable, int value) : variable_(variable), former_(std::exchange(variable, value)) {}
    ~ScopedValue() { variable_ = former_; }
    // A copy would write the former value back a second time, at the end of its own scope.
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    int& variable_;
    const int former_;
};

/// While a card answers, the card that was acting is the target.
ScopedValue turnOnActingCard() {
    // Has to run before AttackSkillBase replaces attackIndex: with card 2 acting, targetIndex
    // stays 2 until the answer is over.
    return {game().targetIndex, game().attackIndex};
}

}  // namespace

UIFight::Reactions UIFight::Reactions::take() {
    return {std::exchange(game().injuredSkillQueue, {}), std::exchange(game().followUpSkillQueue, {})};
}

void UIFight::AttackSkill(card& actor) {
    AttackSkillBase(actor, actor.skills, Forced::No);
}

void UIFight::AttackSkillBase(card& owner, std::span<const Ref<Skill>> skills, Forced forced) {
    const int index = owner.fieldIndex();
    // A queued skill can outlast its card's stay on the field.
    if (skills.empty() || index < 0 || castDepth_ >= RuleLimit::NestedCasts)
        return;
    const ScopedValue depth(castDepth_, castDepth_ + 1);
    const ScopedValue acting(game().attackIndex, index);

    float time = getAnimationPlayTime();
    for (const auto& skill : skills) {
        // Tested per skill, since an earlier one may have cost the owner its life; forced casts
        // skip both tests.
        if (forced == Forced::No && (skill->hasExplicitTrigger() || !owner.isAlive()))
            continue;
        if (!SkillCast::canCast(skill->key, forced) || castsThisTurn_ >= RuleLimit::CastsInATurn)
            continue;
        // Counted before resolving, so that casts nested inside this one already see it.
        ++castsThisTurn_;
        if (SkillCast(*this, owner, *skill, forced).resolve())
            AttackEndAfter(time);
    }
}

void UIFight::answerWith(card& owner, const Ref<Skill>& skill) {
    const ScopedValue target = turnOnActingCard();
    AttackSkillBase(owner, {&skill, 1}, Forced::Yes);
}

void UIFight::parentAttackSkill(card& hit, const Reactions& reactions, eExchange exchange) {
    const auto castAll = [&] {
        // Counters are cast before the favors of the card that was hit.
        for (const QueuedSkill& counter : reactions.counters)
            AttackSkillBase(*counter.caster, {&counter.skill, 1}, Forced::Yes);
        AttackSkillBase(hit, reactions.favors, Forced::Yes);
    };
    if (exchange == eExchange::OwnAction)
        return castAll();
    const ScopedValue target = turnOnActingCard();
    castAll();
}

}  // namespace kvor

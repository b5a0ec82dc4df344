#pragma once

#include <vector>

#include "battle/UIFight.h"
#include "battle/rules/SkillAims.h"

namespace kvor {

/// The resolution of one skill of one card: it finds the targets, hits them, and then lets them answer.
class SkillCast {
public:
    /// False for passive skills, and for those that only a moment can fire unless `forced` is set.
    static bool canCast(SkillKey key, UIFight::Forced forced);

    SkillCast(UIFight& battle, card& owner, Skill& skill, UIFight::Forced forced);

    /// Answers whether the steps recorded so far should now be queued.
    bool resolve();

private:
    /// One hit, and what it queued in answer.
    struct SkillAimParam {
        card* target;
        UIFight::Reactions reactions;
    };

    Cast cast() const { return {owner_, skill_, owner_.getSkillSubAttack()}; }
    CardList findTargets() const;
    void openStepGroup() const;
    bool resolveAimed();
    card* pickTarget() const;
    void hitOne();
    void hitAll();
    bool treatNeighbours();
    void treatAt(card::Neighbour position, card* patient);
    void recordHit(card& target);
    void answerHits();
    void showAnswer(const SkillAimParam& hit) const;
    bool mimic();
    void carryOn();
    void resolveMomentSkill();

    UIFight& battle_;
    card& owner_;
    Skill& skill_;
    const UIFight::Forced forced_;
    const SkillAim* const aim_;
    const bool confused_;  ///< Chaos turns this hostile skill on the owner's own side.
    const CardList targets_;
    std::vector<SkillAimParam> hits_;
};

}  // namespace kvor

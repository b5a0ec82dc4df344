/*
 * Resolves one cast of a skill, from its possible targets to the answers of the cards it hit. The
 * constructor settles the row and the side; resolve then branches into aimed skills, mimic, summon
 * and the skills that need a forced cast. Aimed skills first deal all their hits, storing each
 * with the reactions it caused, and only then let the cards answer. The choice of targets and many
 * effects share game().targetIndex, so the order of steps counts.
 */
#include "battle/rules/SkillCast.h"

#include <algorithm>

#include "battle/rules/BattleRandom.h"
#include "cards/CardBattle.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

using Forced = UIFight::Forced;
using Reactions = UIFight::Reactions;

CardType rowAimedAt(SkillKey key) {
    switch (key) {
        case SkillKey::Blast: return CardType::Fort;
        case SkillKey::Refresh:
        // These two are not aimed at the leader; the row only has to be non-empty for resolve to
        // go on.
        case SkillKey::Summon: return CardType::Leader;
        default: return CardType::Unit;
    }
}

bool isWounded(const card* patient) {
    return patient && patient->isWounded();
}

}  // namespace

bool SkillCast::canCast(SkillKey key, Forced forced) {
    switch (key) {
        case SkillKey::Mimic:
        case SkillKey::Summon: return true;
        case SkillKey::Crazy:
        case SkillKey::Radiation:
        case SkillKey::Poison:
        case SkillKey::Blockade:
        case SkillKey::Refresh:
        // These work only as forced casts; an unforced attempt is turned down here.
        case SkillKey::Unite: return forced == Forced::Yes;
        default: return findSkillAim(key) != nullptr;
    }
}

// findTargets reads the skill, the owner and confused_, so targets_ must be declared after them in
// the class. The targets are fixed at this moment, which is why later steps test again whether a
// card is alive.
SkillCast::SkillCast(UIFight& battle, card& owner, Skill& skill, Forced forced)
    : battle_(battle),
      owner_(owner),
      skill_(skill),
      forced_(forced),
      aim_(findSkillAim(skill.key)),
      confused_(skill.isHostile() && owner.holds(SkillKey::Chaos)),
      targets_(findTargets()) {}

CardList SkillCast::findTargets() const {
    // A friendly skill looks at its own side, and so does a hostile one whose caster is in chaos.
    const CardBattle& field = skill_.isHostile() && !confused_ ? owner_.enemyField() : owner_.ownField();
    return getAttackedArray(field, rowAimedAt(skill_.key), skill_.countryRule);
}

bool SkillCast::resolve() {
    if (targets_.empty())
        return false;
    if (aim_)
        return resolveAimed();
    if (skill_.key == SkillKey::Mimic)
        return mimic();
    if (skill_.key == SkillKey::Summon) {
        owner_.summon(skill_);
        carryOn();
    } else {
        resolveMomentSkill();
    }
    return true;
}

bool SkillCast::resolveAimed() {
    if (confused_ && !aim_->isHostile())
        return false;
    openStepGroup();
    if (skill_.key == SkillKey::Treat) {
        if (!treatNeighbours())
            return false;
    } else if (skill_.all) {
        hitAll();
    } else {
        hitOne();
    }
    // Sorted after the last hit and before the first answer, so the steps of the answers are added
    // behind a finished order.
    UIFight::sortAnimationArray();
    answerHits();
    return true;
}

void SkillCast::openStepGroup() const {
    // A forced cast stays in the step group that is already open.
    if (forced_ == Forced::No) {
        ++game().stepGroup;
        game().stepCounter = 1;
    }
}

card* SkillCast::pickTarget() const {
    if (aim_->filters.empty())
        return card::getRandCard(targets_, game().targetIndex);
    // With the caster at index 2 the search starts at 2. A caster that is not a unit has no place
    // in the row, so its search starts at 0.
    const int firstIndex = aim_->skipsCardsThatActed && owner_.isUnit() ? owner_.fieldIndex() : 0;
    const CardList fitting = getByFlagCard(targets_, aim_->filters, firstIndex);
    // The test for an empty list must stay, since drawIndex would give -1 and that would be used
    // as an index.
    return fitting.empty() ? nullptr : fitting[drawIndex(static_cast<int>(fitting.size()))];
}

void SkillCast::hitOne() {
    // A designated target skips the choice and with it the draw.
    card* target = skill_.designatedTarget ? skill_.designatedTarget.get() : pickTarget();
    if (!target)
        return;
    // Stored before the effect runs, so that the effect already finds the new index.
    if (skill_.key == SkillKey::Rouse)
        game().targetIndex = target->unitIndex();

    // A designated target may have died meanwhile. It is spared, but a friendly skill counts as delivered.
    card* hit = target->isAlive() ? aim_->hit(*target, cast()) : aim_->isHostile() ? nullptr : target;
    if (!hit)
        return;
    // A single clean hands its reactions on at once in the owner's name, so answerHits finds no
    // hit for it. A clean of all cards is recorded like any other skill.
    if (skill_.key == SkillKey::Clean)
        battle_.parentAttackSkill(owner_, Reactions::take(), UIFight::eExchange::Answer);
    else
        recordHit(*hit);
}

void SkillCast::hitAll() {
    auto position = targets_.begin();
    // A caster outside the list, such as a leader, leaves the start at the first card.
    if (const auto own = std::ranges::find(targets_, &owner_); aim_->skipsCardsThatActed && own != targets_.end())
        position = own;
    // A card that rouses all rouses itself first, which must not strengthen the rest of this cast.
    const Cast beforeRousing = cast();
    for (; position != targets_.end(); ++position) {
        card& target = **position;
        // An earlier hit of this same cast may have killed the card.
        if (!target.isAlive())
            continue;
        card* hit = aim_->hit(target, skill_.key == SkillKey::Rouse ? beforeRousing : cast());
        recordHit(hit ? *hit : target);
    }
}

bool SkillCast::treatNeighbours() {
    const CardBattle& field = owner_.ownField();
    const int index = owner_.fieldIndex();
    game().targetIndex = owner_.unitIndex();
    card* left = field.unit(index - 1);
    card* right = field.unit(index + 1);
    // One wounded card among the three is enough, and then each occupied place is treated, wounded
    // or not.
    if (!isWounded(left) && !isWounded(&owner_) && !isWounded(right))
        return false;
    // A jammed caster treats nobody, yet the cast still counts as made.
    if (!owner_.holds(SkillKey::Jam)) {
        treatAt(card::Neighbour::Left, left);
        treatAt(card::Neighbour::Self, &owner_);
        treatAt(card::Neighbour::Right, right);
    }
    return true;
}

void SkillCast::treatAt(card::Neighbour position, card* patient) {
    // An empty place drops out before the designated target is considered, so a caster at the end
    // of the row treats that target twice, not three times.
    if (!patient)
        return;
    // A copy that favor returns treats its one target once for each position.
    if (card* designated = skill_.designatedTarget) {
        if (!designated->isAlive() || !designated->canBeHealed())
            return;
        patient = designated;
    }
    patient->treat(cast(), position);
    recordHit(*patient);
}

void SkillCast::recordHit(card& target) {
    // Must follow its hit directly, or the reactions would be credited to the next card.
    hits_.push_back({&target, Reactions::take()});
}

void SkillCast::answerHits() {
    for (const SkillAimParam& hit : hits_) {
        showAnswer(hit);
        // Cleared before each answer, not once for the cast, so what one answer enters here does
        // not affect the next.
        if (aim_->isHostile())
            game().shieldsUsedThisTurn.clear();
        battle_.parentAttackSkill(*hit.target, hit.reactions, UIFight::eExchange::Answer);
    }
}

void SkillCast::showAnswer(const SkillAimParam& hit) const {
    // Decides only about the animation; answerHits passes the reactions on in either case.
    const bool answers = aim_->isHostile() ? !hit.reactions.counters.empty() : !hit.reactions.favors.empty();
    if (const Skill* answer = hit.target->getSkillByName(aim_->answer);
        answer && answers && aim_->worksOnCaster(owner_))
        card::createAnimationNode(*answer, hit.target, &owner_);
}

bool SkillCast::mimic() {
    card* model = card::getRandCard(targets_, game().targetIndex);
    if (!model)
        return false;
    model->mimic(cast());
    // The intercept of a mimic that is marked "all" is deferred, and nothing else would bring it back.
    if (skill_.all)
        UIFight::sortAnimationArray();
    carryOn();
    return true;
}

void SkillCast::carryOn() {
    battle_.parentAttackSkill(owner_, Reactions::take(), UIFight::eExchange::OwnAction);
}

void SkillCast::resolveMomentSkill() {
    switch (skill_.key) {
        case SkillKey::Crazy: return owner_.crazy(skill_);
        case SkillKey::Refresh: return owner_.refresh(skill_);
        case SkillKey::Unite: return owner_.unite(skill_);
        default: break;
    }
    // Radiation, blockade and poison strike the enemy unit at targetIndex, not a card from
    // targets_, so chaos does not turn them against their own side. If the place is empty nothing
    // happens, but resolve still reports success.
    card* opponent = owner_.enemyField().unit(game().targetIndex);
    if (!opponent)
        return;
    if (skill_.key == SkillKey::Radiation)
        opponent->radiation(cast());
    else if (skill_.key == SkillKey::Blockade)
        opponent->blockade(cast());
    else if (Skill* poison = owner_.getSkillByName(SkillKey::Poison))
        opponent->poison({owner_, *poison}, true);
}

}  // namespace kvor

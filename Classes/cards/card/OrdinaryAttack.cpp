/*
 * Resolves one card's ordinary attack on another or on the enemy leader. generalAttack runs on the
 * target: it weighs the blow, applies and records it, lets after-effects follow, and only then
 * deals with death, return and the answers. When the target is dead already, or the attacker
 * assassinates, attackLeader runs on the attacker instead, and a living wall takes that hit in the
 * leader's place. The order of the calls is also the order in which steps are recorded and random
 * numbers drawn, so moving one changes both.
 */
#include <algorithm>

#include "battle/steps/FightAdvance.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr StepDetails kWithTheShot{.timing = StepTiming::WithPrevious};

/// The first living wall, or else the leader.
card* guardOf(const CardBattle& field) {
    for (const auto& fort : field.getCardArrayByType(CardType::Fort)) {
        if (fort->isAlive() && fort->has(SkillKey::Wall))
            return fort;
    }
    // May be null or dead; attackLeader checks for both.
    return field.leader();
}

/// Shows a skill of the attacker that strengthens its hit, and gives the skill's value.
int showBonus(card& attacker, SkillKey key, card& target) {
    const Skill* skill = attacker.getSkillByName(key);
    if (!skill)
        return 0;
    card::createAnimationNode(*skill, &attacker, &target);
    return skill->value;
}

}  // namespace

// A miss leaves damage at 0, so code that asks for damage above 0 need not ask about a miss.
struct card::Blow {
    bool missed = false;
    int damage = 0;
};

void card::generalAttack(card& attacker) {
    // Asked before isLocked, so Imprison does not stop an assassin; attackLeader itself checks Jam
    // and Stun.
    if (const Skill* assassinate = attacker.getSkillByName(SkillKey::Assassinate))
        return attacker.attackLeader(assassinate, attacker.fullAttack());
    if (attacker.isLocked())
        return;
    if (!isAlive())
        return attacker.attackLeader(nullptr, attacker.fullAttack());

    const Blow blow = weighBlow(attacker);
    if (!blow.missed) {
        // A blow of 0 passes through here too, but queues no injured skills.
        setAppHP(-blow.damage);
        recordPierce(attacker);
    }
    recordBlow(attacker, blow);

    // Decided before the after-effects, so that the radiation of the killing hit does not prevent it.
    const bool revives = has(SkillKey::Resurrection) && !isAlive() && !holds(SkillKey::Radiation) && fiftyPercent();
    const bool hurtsUnit = blow.damage > 0 && isUnit();
    if (hurtsUnit) {
        game().lastDamage = -blow.damage;
        sufferAfterEffects(attacker, revives);
    }
    // Runs after a miss or a blow of 0 as well.
    answerMoment(cardActedType::Attacked);
    // Comes after the after-effects, so the steps of Crush and the others are recorded ahead of
    // the death.
    dead();
    if (revives)
        revive();
    if (hurtsUnit)
        answerBlow(attacker);
}

card::Blow card::weighBlow(card& attacker) {
    int damage = attacker.fullAttack();
    const int valorBonus = attacker.valor();
    if (valorBonus > 0)
        createAnimationNode(*attacker.getSkillByName(SkillKey::Valor), &attacker, &attacker,
                            {.hasStateLabel = true});
    damage += valorBonus;
    // Crumble counts only while the target's hit points stand exactly at their table value.
    if (hpDelta == 0)
        damage += showBonus(attacker, SkillKey::Crumble, *this);
    if (has(SkillKey::Fly))
        damage += showBonus(attacker, SkillKey::Antiair, *this);
    // Tested after the bonuses, so their animations are recorded even for a miss.
    if (dodges(attacker))
        return {.missed = true};

    const int armour = skillValue(SkillKey::Armored) + getRetainSkillValue(SkillKey::Protect);
    // Armored 3 and Protect 2 less Pierce 1 give a reduction of 4, so a damage of 8 leaves 4.
    // Pierce beyond the armour adds nothing, while Enfeeble on the target raises the damage.
    const int reduction = std::max(0, armour - attacker.skillValue(SkillKey::Pierce));
    return {.damage = std::max(0, damage + getRetainSkillValue(SkillKey::Enfeeble) - reduction)};
}

// AlwaysDodge settles the matter without a draw, since the right side of || is then skipped.
bool card::dodges(const card& attacker) const {
    if (!has(SkillKey::Fly) || attacker.has(SkillKey::Antiair) || attacker.has(SkillKey::Fly))
        return false;
    // Draw last: both players' clients must consume the same random numbers.
    return game().battleEnvironment == Environment::AlwaysDodge || fiftyPercent();
}

// Only records steps, as weighBlow has already taken Pierce into account. Armored goes before
// Protect when the target has both.
void card::recordPierce(card& attacker) {
    const Skill* pierce = attacker.getSkillByName(SkillKey::Pierce);
    if (!pierce)
        return;
    if (has(SkillKey::Armored)) {
        createAnimationNode(*pierce, &attacker, this);
    } else if (holds(SkillKey::Protect)) {
        auto& burst = recordStep(
            make<FightAdvance>(StepAction::Explosions, &attacker, StepTiming::AfterPrevious, animType::Own));
        burst.source = this;
        burst.other = this;
    }
}

void card::recordBlow(card& attacker, const Blow& blow) {
    attacker.recordShot(*this, &attacker);
    // Fly is there to be found, because dodges lets only a flying card escape.
    if (blow.missed)
        return createAnimationNode(*getSkillByName(SkillKey::Fly), &attacker, this, kWithTheShot);
    if (const Skill* armored = getSkillByName(SkillKey::Armored))
        createAnimationNode(*armored, this, this, kWithTheShot);
    if (blow.damage > 0) {
        attacker.recordImpact(*this, blow.damage);
        lostBloodAnimation(-blow.damage);
    }
}

void card::sufferAfterEffects(card& attacker, bool revives) {
    // A card about to return counts as living for poison, although its revival comes later in
    // generalAttack.
    if (Skill* skill = attacker.untriggeredSkill(SkillKey::Poison))
        poison({attacker, *skill}, isAlive() || revives);
    if (Skill* skill = attacker.untriggeredSkill(SkillKey::Radiation))
        radiation({attacker, *skill});
    if (Skill* skill = attacker.getSkillByName(SkillKey::Imprison))
        imprison({attacker, *skill});
    if (Skill* skill = attacker.untriggeredSkill(SkillKey::Blockade))
        blockade({attacker, *skill});
    // Crush needs a killed target and hits with its own value, not with what the blow had left
    // over.
    if (const Skill* crush = attacker.getSkillByName(SkillKey::Crush); crush && !isAlive())
        attacker.attackLeader(crush, crush->value);
}

void card::answerBlow(card& attacker) {
    if (const Skill* skill = getSkillByName(SkillKey::Thorns); skill && attacker.isAlive())
        attacker.thorns(*skill);
    // Thorns may have killed the attacker, and the rest is only for a living one.
    if (!attacker.isAlive())
        return;
    attacker.stun(*this);
    if (const Skill* skill = attacker.getSkillByName(SkillKey::Vampire))
        attacker.vampire(*skill);
    if (const Skill* skill = attacker.getSkillByName(SkillKey::Rescue))
        attacker.rescue(*skill);
    if (const Skill* skill = attacker.untriggeredSkill(SkillKey::Crazy))
        attacker.crazy(*skill);
}

// skill is null for a plain hit. Crush is an extra hit on top of another: it gets no Valor, shot
// or answers and leaves lastDamage as it was, and its own step carries the loss of hit points.
void card::attackLeader(const Skill* skill, int damage) {
    if (holds(SkillKey::Jam) || holds(SkillKey::Stun))
        return;
    card* hit = guardOf(enemyField());
    if (!hit || !hit->isAlive())
        return;

    const bool crushes = skill && skill->key == SkillKey::Crush;
    if (const int bonus = crushes ? 0 : valor(); bonus > 0) {
        createAnimationNode(*getSkillByName(SkillKey::Valor), this, this,
                            {.attackDelta = bonus, .hasStateLabel = true});
        damage += bonus;
    }
    // Keeps a negative attack from healing the target.
    damage = std::max(0, damage);
    hit->setAppHP(-damage);

    if (!crushes) {
        // Aims at the leader even when a wall takes the hit.
        if (skill)
            createAnimationNode(*skill, this, enemyField().leader());
        recordShot(*hit, nullptr);
        recordImpact(*hit, damage);
    }
    if (const Skill* wall = hit->getSkillByName(SkillKey::Wall))
        createAnimationNode(*wall, this, hit, kWithTheShot);
    if (crushes)
        createAnimationNode(*skill, this, hit, {.hpDelta = -damage});
    hit->lostBloodAnimation(-damage);

    if (damage > 0 && !crushes) {
        game().lastDamage = -damage;
        hit->answerLeaderHit(*this);
    }
    // Here the draw for a return follows dead, while generalAttack draws before its after-effects.
    // Bringing the two in line would change which random numbers are used.
    hit->dead();
    if (hit->drawsResurrection())
        hit->revive();
}

// Vampire and Rescue have no part here, unlike in answerBlow. Thorns may kill the attacker, so
// Crazy asks again whether it is alive.
void card::answerLeaderHit(card& attacker) {
    attacker.stun(*this);
    if (const Skill* skill = getSkillByName(SkillKey::Thorns))
        attacker.thorns(*skill);
    answerMoment(cardActedType::Attacked);
    if (const Skill* skill = attacker.untriggeredSkill(SkillKey::Crazy); skill && attacker.isAlive())
        attacker.crazy(*skill);
}

}  // namespace kvor

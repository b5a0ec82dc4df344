/*
 * Carries out a card's ordinary attack, from the choice of target to the reactions it provokes.
 * IAttackWho answers with an index and leaves the matching row in game().defenseCardType, where
 * AttackGeneral reads it, so the two results belong together. AttackGeneral turns combo or strafe
 * into a series of hits, and AttackGeneralBase deals each one and passes on its reactions.
 */
#include <algorithm>

#include "battle/UIFight.h"
#include "battle/rules/BattleRandom.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

/// Of combo and strafe, only the one that comes first counts.
const Skill* attackStyle(const card& attacker) {
    // The order of the skills decides: a card that lists strafe before combo never draws for a
    // combo.
    const auto found = std::ranges::find_if(attacker.skills, [](const Skill* skill) {
        return skill->key == SkillKey::Combo || skill->key == SkillKey::Strafe;
    });
    return found == attacker.skills.end() ? nullptr : found->get();
}

bool isLiving(const card* tested) {
    return tested && tested->isAlive();
}

}  // namespace

int UIFight::IAttackWho(int index, CardType type) {
    const CardBattle& enemy = fieldOf(game().defenseSide);
    int faced = index;
    // Attackers other than units strike a random enemy unit, while a unit strikes only the place
    // opposite its own. Either way -1 means the leader, which is returned as index 0.
    if (type != CardType::Unit)
        faced = drawIndex(enemy.countOfCard(CardType::Unit));
    else if (!isLiving(enemy.unit(index)))
        faced = -1;
    game().defenseCardType = faced < 0 ? CardType::Leader : CardType::Unit;
    return std::max(faced, 0);
}

bool UIFight::isReadyToFight(card& actor) {
    if (actor.getCooldown() == 0)
        return true;
    const Skill* raid = actor.getSkillByName(SkillKey::Raid);
    if (!raid || actor.playedRound != game().getRound() || !card::raid(otherSide(actor.owner), actor.fieldIndex()))
        return false;
    card::createAnimationNode(*raid, &actor, &actor);
    return true;
}

void UIFight::AttackGeneral(card& attacker, int targetIndex) {
    if (attacker.isLocked() || attacker.getCurAttack() <= 0)
        return;
    const CardBattle& enemy = attacker.enemyField();
    const CardType row = game().defenseCardType;
    // Read once before the first hit, so every hit of a series passes the same time to
    // AttackEndAfter.
    float time = getAnimationPlayTime();
    // Answers whether there was a card to hit.
    const auto hit = [&](int index) {
        card* target = enemy.getCardByTypeAndIndex(row, index);
        if (target) {
            AttackGeneralBase(attacker, *target);
            AttackEndAfter(time);
        }
        return target != nullptr;
    };

    const Skill* style = attackStyle(attacker);
    // Unlike the other chances, a combo needs a high number.
    if (style && style->key == SkillKey::Combo && drawChance() >= kEvenChance) {
        // The loop counts from 0 up to and including the value, so a value of 2 gives three hits.
        card::createAnimationNode(*style, &attacker, &attacker);
        // A repeat that finds the place empty ends the combo, even if a card arrives there later.
        for (int extraHits = 0; extraHits <= style->value; ++extraHits) {
            if (!hit(targetIndex))
                break;
        }
    } else if (style && style->key == SkillKey::Strafe && isLiving(enemy.unit(attacker.fieldIndex()))) {
        card::createAnimationNode(*style, &attacker, &attacker);
        // For target 0 this asks for places -1, 0 and 1, so unit must answer null outside the row.
        for (const int index : {targetIndex - 1, targetIndex, targetIndex + 1}) {
            if (isLiving(enemy.unit(index)))
                hit(index);
        }
    } else {
        hit(targetIndex);
    }
}

void UIFight::AttackGeneralBase(card& attacker, card& target) {
    game().attackIndex = attacker.fieldIndex();
    game().targetIndex = target.fieldIndex();
    // Checked again for every hit, because the answer to an earlier one may have killed or
    // weakened the attacker.
    if (!attacker.isAlive() || attacker.getCurAttack() <= 0)
        return;
    if (target.isLeader())
        attacker.attackLeader(nullptr, attacker.fullAttack());
    else
        target.generalAttack(attacker);
    parentAttackSkill(target, Reactions::take(), eExchange::Answer);
}

}  // namespace kvor

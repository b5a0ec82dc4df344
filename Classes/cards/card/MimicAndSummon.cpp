/*
 * Lets a card have its skills copied or bring a new card onto the field. mimic runs on the card
 * being copied and only queues the copies; summon runs on the summoner and adds the new card to
 * its own field, still hidden.
 */
#include "battle/rules/BattleRandom.h"
#include "battle/rules/RuleLimits.h"
#include "cards/CardBattle.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr int kNoCard = 0;

// Stops after SummonDraws tries, so ids missing from the table cannot keep it looping.
int drawKnownCardId() {
    for (int attempt = 0; attempt < RuleLimit::SummonDraws; ++attempt) {
        if (const int id = drawSummonId(); game().cardTable.contains(id))
            return id;
    }
    return kNoCard;
}

bool hasRoomFor(const CardBattle& field, int kind) {
    return kind >= CardKind::Unit && kind <= CardKind::Tactic &&
           field.countOfCard(cardTypeOfKind(kind)) < RuleLimit::CardsOfAKind;
}

}  // namespace

void card::mimic(const Cast& cast) {
    if (cast.caster.holds(SkillKey::Jam) || !isUnit() || cancelsByIntercept(cast))
        return;
    for (const auto& skill : skills) {
        if (!skill->isActive() || skill->key == SkillKey::Mimic || skill->hasExplicitTrigger())
            continue;
        const auto copy = skill->Copy();
        copy->countryRule = 0;
        if (copy->isHostile())
            game().injuredSkillQueue.push_back({&cast.caster, copy});
        else
            game().followUpSkillQueue.push_back(copy);
    }
    createAnimationNode(cast.skill, &cast.caster, this);
}

void card::summon(Skill& skill) {
    if (holds(SkillKey::Jam))
        return;
    // The drawn id replaces the value stored in the skill itself.
    if (game().battleEnvironment == Environment::Summon && skill.environmentSkill)
        skill.value = drawKnownCardId();

    CardBattle& field = ownField();
    const int kind = typeOfCard(skill.value);
    const Ref<card> summoned = hasRoomFor(field, kind) ? create(skill.value, owner) : nullptr;
    if (!summoned)
        return;
    // Set on the sprite directly. buildFace reads this scale when the card is first shown and fits
    // stars and skill frame to it.
    summoned->faceSprite->setScale(CardBattle::kFieldScale);
    summoned->faceSprite->setPosition(field.lastPoint(kind));
    summoned->setCardVisible(false);
    field.add(summoned);
    if (Node* layer = findScreen(ScreenKey::BattleCards))
        layer->addChild(summoned);
    createAnimationNode(skill, this, summoned);
}

}  // namespace kvor

/*
 * Closes a round: it advances the round number, lets effects expire on both sides, tidies the
 * labels and then prepares the side opposite meTeam for its turn. The order matters, since effects
 * are gone before the round-end skills run, and those skills run before the cooldowns tick.
 */
#include "battle/UIFight.h"
#include "battle/rules/BattleRandom.h"
#include "cards/Sides.h"
#include "cards/baseSkill.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

void expireLingeringEffects(const std::string& attacker, const std::string& defender) {
    // Ordinary effects go by side: the defender loses beneficial ones and the attacker harmful
    // ones. A beneficial effect on the attacker thus stays until a round in which its side
    // defends.
    UIFight::removeRetainSkill(defender, clearModel::Expire, eEffectType::Beneficial, ExpiryPass::Ordinary);
    UIFight::removeRetainSkill(attacker, clearModel::Expire, eEffectType::Harmful, ExpiryPass::Ordinary);
    // These passes take effects of either type.
    for (const auto& [side, pass] :
         {std::pair{&attacker, ExpiryPass::AfterOwnTurn}, std::pair{&defender, ExpiryPass::AfterEnemyTurn},
          std::pair{&attacker, ExpiryPass::AfterAnyTurn}, std::pair{&defender, ExpiryPass::AfterAnyTurn}})
        UIFight::removeRetainSkill(*side, clearModel::Expire, eEffectType::None, pass);
}

}  // namespace

void UIFight::finishRound() {
    game().setRound(game().getRound() + 1);
    animationFlag = false;
    expireLingeringEffects(game().attackSide, game().defenseSide);
    removeLabelState();
    battleTime = 0;

    const std::string& next = otherSide(meTeam);
    // Created after the round number has gone up, so the new number enters the seed. It lives to
    // the end of the method and so covers every draw of the round-end skills.
    const RoundEndDraws draws;
    card::disposeSkillByOpportunity(next, cardActedType::RoundEnd);
    updateCooldown(next);
}

void UIFight::removeRetainSkill(const std::string& side, clearModel model, eEffectType type, ExpiryPass pass) {
    for (card* each : fieldOf(side).getAllCard())
        each->expireEffects(model, type, pass);
}

void UIFight::removeLabelState() {
    for (const std::string* side : {&me, &he}) {
        for (card* each : fieldOf(*side).getAllCard()) {
            // These two show a number but leave no effect whose expiry would take it away.
            each->removeLabelForState(SkillKey::Valor);
            each->removeLabelForState(SkillKey::Treat);
            each->setAttackLabel();
            // Comes last, when the labels of the card have already changed.
            each->setLabelPositon();
        }
    }
}

void UIFight::updateCooldown(const std::string& side) {
    const float time = getAnimationPlayTime();
    for (card* waiting : fieldOf(side).getMoreCardByTypeSet({CardType::Unit, CardType::Fort})) {
        // A card at zero is ready and a dead one no longer waits, so neither gets a countdown
        // step. The others all start at the one time read above.
        if (waiting->getCooldown() <= 0 || !waiting->isAlive())
            continue;
        waiting->setCooldown(1);
        const auto tick =
            make<FightAdvance>(StepAction::Countdown, waiting, StepTiming::WithPrevious, animType::Own);
        tick->skillName = StepAction::Countdown;
        tick->countdownDelta = -1;
        addAnimation(tick, time);
    }
}

}  // namespace kvor

/*
 * Plays the timed steps of the animation queue against the cards on screen. A watched battle goes
 * through runLogic, which applies and then shows each step once the battle clock has passed its
 * start; a skipped one goes through JumpLogic, which applies what is left without showing it. Both
 * share applyStep, so labels, deaths and revivals come out alike. The fallen collect in deadCards
 * and leave their fields through removeDeadCards after the steps have been applied.
 */
#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "cards/Sides.h"
#include "cards/baseSkill.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

/// Effects that add up when they are cast again; any other keeps its strongest value.
constexpr std::array kStackingEffects{SkillKey::Protect, SkillKey::Enfeeble, SkillKey::Crazy,
                                      SkillKey::Rouse,   SkillKey::Lead,     SkillKey::Threaten};

void updateStateLabel(const FightAdvance& step, card& target) {
    const SkillKey key = skillKeyFromText(step.skillName);
    // An attack change takes precedence over an HP change, and shownValue counts only when both
    // are 0.
    const int change = step.attackDelta != 0 ? step.attackDelta : step.hpDelta;
    const int amount = change != 0 ? std::abs(change) : step.shownValue;
    const int shown = target.getRetainSkillValueFromLabel(key);
    const bool stacks = std::ranges::count(kStackingEffects, key) > 0;
    // With 3 on the label and an amount of 2, a stacking effect shows 5 and any other stays at 3.
    target.createLabelForState(key, stacks ? shown + amount : std::max(shown, amount));
}

void removeCleanedStates(card& cleaned) {
    for (const xmlSkill& record : game().skillTable) {
        if (const SkillKey key = skillKeyFromText(record.ID); key != SkillKey::None && isCleanable(record)) {
            cleaned.removeLabelForState(key);
            // The looping animation of a skill carries the skill's number as its tag, so it can be
            // found without a pointer to it.
            cleaned.faceSprite->removeChildByTag(skillNumber(key));
        }
    }
    cleaned.setLabelPositon();
}

void stopSlides() {
    for (const std::string* side : {&me, &he}) {
        for (card* each : fieldOf(*side).cardsWithoutLeader())
            each->faceSprite->stopAllActions();
    }
    // The slides were cut off above, so their count is reset here by hand.
    game().movingCards = GlobalData::kNoMovingCards;
}

}  // namespace

bool UIFight::runLogic() {
    GlobalData& state = game();
    StepList& queue = state.animationQueue;
    // Strictly in the queue's order, which is the order of a skipped battle.
    while (!queue.empty() && battleTime > queue.front()->startTime) {
        // The reference keeps the step alive after its place in the queue is erased.
        const Ref<FightAdvance> step = queue.front();
        queue.erase(queue.begin());
        applyStep(*step);
        showStep(*step);
    }
    if (!queue.empty())
        return false;
    // True once after steps were played, even if nobody died; moveDelay by then holds the longest
    // animation shown, which the sliding cards wait for.
    if (removeDeadCards())
        CardBattle::aliveMovePosition(state.moveDelay);
    state.moveDelay = 0;
    return true;
}

void UIFight::JumpLogic() {
    GlobalData& state = game();
    dropRunningEffects();
    // The queue is emptied before the first step is applied, so whatever follows a leader's death
    // is dropped with it.
    for (const auto& step : std::exchange(state.animationQueue, {})) {
        if (leaderDied)
            break;
        applyStep(*step);
        // Only a match goes on to be watched after it was skipped.
        if (step->kind == animType::Loop && step->target && state.battleMode != BattleMode::Local)
            AddLoopAnimation(skillKeyFromText(step->skillName), *step->target);
    }
    state.moveDelay = 0;

    // Read before removeDeadCards, which empties the list.
    const bool hadDeaths = !deadCards.empty();
    if ((removeDeadCards() && hadDeaths) || state.movingCards != GlobalData::kNoMovingCards) {
        stopSlides();
        fieldOf(me).Show();
        fieldOf(he).ShowEnemy();
    }
}

bool UIFight::removeDeadCards() {
    // The exchange stands first so that the mark is cleared whatever the other conditions say.
    // With a result of false, the fallen stay in deadCards for a later call.
    const bool due = std::exchange(stepsPlayed_, false) && game().cleanupAfterPlayback && !leaderDied;
    // A request to skip the cleanup holds for one call only.
    game().cleanupAfterPlayback = true;
    if (due) {
        for (const auto& fallen : std::exchange(deadCards, {}))
            fallen->ownField().removeCard(fallen);
    }
    return due;
}

// Everything that a step changes for good is changed here, whether the battle is watched or skipped.
void UIFight::applyStep(const FightAdvance& step) {
    // Set before the target is checked, so a step that only moves the view counts as played too.
    stepsPlayed_ = true;
    card* target = step.target;
    if (!target)
        return;
    if (step.isDamageNumber())
        return refreshLabel(*target, step.damageNumber(), 0, 0);
    if (step.actionName == StepAction::Death && leaderIsDead(*target)) {
        // A dead leader is not put into deadCards; leaderDied ends the skipping loop and blocks
        // the removal of the other fallen.
        target->setOpacity255(0);
        leaderDied = true;
        return;
    }

    if (step.hasStateLabel)
        updateStateLabel(step, *target);
    if (step.skillName == skillKeyText(SkillKey::Clean))
        removeCleanedStates(*target);
    if (step.actionName == StepAction::Summoned)
        target->setCardVisible(true);
    // HP is passed as 0 because the HP label follows the damage number steps, and a revival adds
    // its own HP below.
    refreshLabel(*target, 0, step.attackDelta, step.countdownDelta);
    showDeathOrRevival(step, *target);
}

void UIFight::showDeathOrRevival(const FightAdvance& step, card& target) {
    const bool mortal = target.isUnit() || target.cardType == CardType::Fort;
    // The shownDead test keeps a repeated death step from listing the card twice.
    if (step.actionName == StepAction::Death && mortal && !target.shownDead && target.shownHP() <= 0) {
        target.shownDead = true;
        target.setOpacity255(0);
        deadCards.push_back(&target);
    } else if (step.actionName == StepAction::Resurrection && target.shownDead) {
        target.shownDead = false;
        refreshLabel(target, step.hpDelta, 0, 0);
        // Off the list again, or the next cleanup would take the revived card from its field.
        eraseCard(deadCards, &target);
        target.faceSprite->stopAllActions();
        target.setCardVisible(true);
        target.showPlainly();
        target.hideCountdown();
    }
}

void UIFight::showStep(const FightAdvance& step) {
    if (step.focusCard) {
        focusCard = step.focusCard;
        setLayerFocus(focusCard->faceSprite);
    }
    card* target = step.target;
    if (!target)
        return;
    if (step.focusOnTarget)
        setLayerFocus(target->faceSprite);
    if (step.isDamageNumber())
        return showDamageNumber(step);
    PlayAnimation(*target, step);
    // The step has already been applied, so a card whose HP label fell to 0 or less gets the view
    // before its death is shown.
    if (target->shownHP() <= 0 && !target->shownDead && !leaderDied)
        setLayerFocus(target->faceSprite);
}

// The amounts are added to what the labels show now, and 0 leaves a label alone: HP 5 with -3
// becomes 2.
void UIFight::refreshLabel(card& shown, int hp, int attack, int countdown) {
    if (hp != 0) {
        shown.hpLabel->setText(std::to_string(shown.shownHP() + hp));
        if (auto* hud = findScreen<UIFightDisplay>(); hud && shown.isLeader())
            hud->setBloodPercentage(shown.owner);
    }
    if (attack != 0)
        shown.attackLabel->setText(std::to_string(shown.shownAttack() + attack));
    if (countdown != 0)
        shown.setCountdownLabel(countdown);
    shown.setLabelColor();
}

}  // namespace kvor

/*
 * Resolves one whole turn at once when it is pending, recording its steps for playback. The frame
 * update enters through warLogic, which calls runPendingTurn; that picks the side, lets
 * resolveTurn fire its skills and attacks, and reports the round to the server. The code shares
 * the global battle state, and the order of random draws is part of the result: a replay feeds
 * recorded numbers into the same sequence of calls.
 */
#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/rules/BattleRandom.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "home/tutorial/BeginnersGuide.h"
#include "modes/pvp/UICountDown.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kNoNewCard = -1;

void loadRecordedRound() {
    const int round = game().getRound();
    // Looked up with find, so that a round without a record does not gain an entry in videoRounds.
    const auto found = game().videoRounds.find(round);
    const std::string numbers = found == game().videoRounds.end() ? "" : found->second.randomNumbers;
    logInfo("Round %d %s", round, numbers.c_str());
    loadRandomNumbers(numbers);
}

void sendRound(const std::string& side, bool isHelp) {
    service().pvpFight(UIFight::getNewCardID(side), side, otherSide(side), game().getRound(),
                       game().battleRandomLog, isHelp);
}

}  // namespace

void UIFight::resetRules() {
    GlobalData& state = game();
    // The result is dropped on purpose: taking the reactions is what empties both queues.
    Reactions::take();
    state.turnAdvances.clear();
    state.delayedSteps.clear();
    state.animationQueue.clear();
    state.attackIndex = 0;
    state.targetIndex = 0;
}

void UIFight::update(float seconds) {
    warLogic(seconds);
}

void UIFight::warLogic(float seconds) {
    battleTime += seconds;
    if (focusCard && focusCard->shownHP() > 0)
        addRedEdge(focusCard);
    // While the battle waits for the opponent the turn stays pending and is tried again on the
    // next frame.
    if (turnPending && game().battleMode != BattleMode::PvpWaiting)
        runPendingTurn();
    // Cleared after the pending turn, because reportRound sends this log and reads
    // ownRoundReceived.
    game().battleRandomLog.clear();
    game().ownRoundReceived = false;
    ActionLogic();
}

void UIFight::runPendingTurn() {
    GlobalData& state = game();
    UICountDown::Hide();
    turnCardPlayed = true;
    // The rounds of a match that is being caught up with are not animated.
    if (auto* hud = findScreen<UIFightDisplay>(); hud && state.lastVideoRound != -1)
        hud->secondSkill();
    // Must come before resolveTurn, whose draws use these numbers.
    if (state.battleMode == BattleMode::Replay)
        loadRecordedRound();

    const bool local = state.battleMode == BattleMode::Local;
    const std::string& firstMover = local || state.movesFirst ? me : he;
    // In a local battle the player is the first mover, so the computer's turn is the one with
    // secondMoverAttacks set.
    resolveTurn(secondMoverAttacks ? otherSide(firstMover) : firstMover);
    if (takesRecordedNumbers() && !state.battleRandomLog.empty())
        logError("Round %d leaves %zu recorded numbers unused", state.getRound(), state.battleRandomLog.size());
    turnPending = false;
    resolvedRound_ = state.getRound();
    if (meTeam == he)
        localChoiceDue = true;

    // Has to precede the reset of battleOwner below, which it uses to tell whose round is
    // reported.
    reportRound();
    if (!local)
        state.battleOwner = me;
    if (state.animationQueue.empty())
        state.movingCards = GlobalData::kNoMovingCards;
}

void UIFight::resolveTurn(const std::string& side) {
    GlobalData& state = game();
    state.battleOwner = state.attackSide = meTeam = side;
    state.defenseSide = heTeam = otherSide(meTeam);
    animationFlag = true;
    battleTime = 0;
    // The limit that AttackSkillBase checks applies to one turn, so the count starts again here.
    castsThisTurn_ = 0;
    beginTurnDraws();
    recordStep(
        make<FightAdvance>(StepAction::Blank, fieldOf(me).leader(), StepTiming::WithPrevious, animType::Target));

    // A newly played card fires first, then the skills for the start of the turn, then the rows in
    // the order listed.
    firePlayedSkills();
    card::disposeSkillByOpportunity(meTeam, cardActedType::TurnStart);
    const CardBattle& field = fieldOf(meTeam);
    for (const CardType type : {CardType::Tactic, CardType::Leader, CardType::Fort, CardType::Unit}) {
        // Counted anew each time, because a card summoned into this row acts too.
        for (int index = 0; index < field.countOfCard(type); ++index)
            letCardAct(type, index);
    }
    float time = getAnimationPlayTime();
    card::disposeSkillByOpportunity(meTeam, cardActedType::AttacksEnd);
    AttackEndAfter(time);
}

void UIFight::firePlayedSkills() {
    const card* played = playedCard;
    // A card of the other side is left in playedCard until that side's turn.
    if (!played || played->owner != meTeam)
        return;
    hintAtFirstFort(*played);
    GlobalData& state = game();
    state.actingIndex = played->fieldIndex();
    state.actingCardType = played->cardType;
    // A negative index means that the card is no longer on the field, so its moment passes without
    // effect.
    if (state.actingIndex >= 0)
        card::disposeSkillByOpportunity(meTeam, cardActedType::Played, state.actingIndex, played->cardType);
    playedCard = nullptr;
}

void UIFight::hintAtFirstFort(const card& played) {
    const auto* hud = findScreen<UIFightDisplay>();
    if (!hud || hud->quickEnd || played.cardType != CardType::Fort || game().battleMode != BattleMode::Local ||
        game().shownGuideStep >= 0 || BeginnersGuide::wasShown(GuideStep::CardDetailHint))
        return;
    BeginnersGuide::ShowGuide(GuideStep::CardDetailHint, played.faceSprite->position());
    pause();
}

void UIFight::letCardAct(CardType type, int index) {
    GlobalData& state = game();
    card& actor = *fieldOf(meTeam).getCardByTypeAndIndex(type, index);
    state.shieldsUsedThisTurn.clear();
    state.attackIndex = state.actingIndex = index;
    state.actingCardType = type;
    // Comes before the readiness test, so a card still counting down makes this call too. A
    // waiting unit asks once, a tactic twice and an attacking unit three times; changing that
    // would shift the numbers of a recorded round.
    state.targetIndex = IAttackWho(index, type);

    const bool countsDown = type == CardType::Unit || type == CardType::Fort;
    if (countsDown && !isReadyToFight(actor))
        return;
    // The answer is not used, but its draw belongs to the numbers of the round.
    IAttackWho(index, type);
    AttackSkill(actor);
    if (type == CardType::Unit) {
        // Chosen again, because the skills just cast may have changed the opposing row.
        state.targetIndex = IAttackWho(index, type);
        AttackGeneral(actor, state.targetIndex);
    }
}

void UIFight::reportRound() {
    GlobalData& state = game();
    const bool live = state.battleMode != BattleMode::Local && state.battleMode != BattleMode::Replay;
    if (live && !state.ownRoundReceived) {
        const bool ownRound = state.battleOwner == state.userName && !state.opponentOffline;
        // The round of the other side is sent from here too when that player is not online to do
        // it.
        if (ownRound || !findPlayer(he)->opponentOnline)
            sendRound(state.battleOwner, false);
    }
    // The exchange lowers the flag, so one lost connection leads to one such message.
    if (std::exchange(state.opponentOffline, false))
        sendRound(he, true);
}

int UIFight::getNewCardID(const std::string& side) {
    for (const card* each : fieldOf(side).getAllCard()) {
        // Works only until the round number advances. Cards dealt at the start carry 0 and rounds
        // begin at 1, so they do not match.
        if (each->playedRound == game().getRound())
            return each->cardId;
    }
    return kNoNewCard;
}

}  // namespace kvor

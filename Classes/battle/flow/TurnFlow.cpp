/*
 * Decides when a battle moves on. ActionLogic waits until the playback of a turn is done, checks
 * for the end, closes the round and starts the next side's turn. That turn ends in
 * makeTurnPending, by a played card, a received round or no card at all. `turnPending` and
 * `cardArriving` keep a second turn from starting before the first is resolved.
 */
#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "home/tutorial/BeginnersGuide.h"

namespace kvor {
namespace {

constexpr int kLastRound = 50;

// The leader does not count in the field or the deck, so a side with nothing but its leader is out
// of cards.
bool hasCardsLeft(const std::string& sideKey) {
    const UserInfo& side = *findPlayer(sideKey);
    return !side.handZone.handCards.empty() || !side.fieldZone.cardsWithoutLeader().empty() ||
           !side.deckZone.cardsWithoutLeader().empty();
}

}  // namespace

// A watched and a skipped battle take this one road, so they cannot end differently. They differ only in
// what `finishPlayback` waits for.
void UIFight::ActionLogic() {
    if (!focusMoveDone || game().battleMode == BattleMode::PvpWaiting || !finishPlayback())
        return;
    if (animationFlag) {
        if (GameOver())
            return afterGameOver();
        endRound();
        // The end of a round adds playback of its own. A watched battle leaves it to later calls;
        // a skipped one finishes it here and goes on at once.
        if (!isSkipping() || !finishPlayback())
            return;
    }
    if (!turnPending && !cardArriving)
        startNextTurn();
}

bool UIFight::finishPlayback() {
    if (isSkipping())
        JumpLogic();
    else if (!runLogic() || game().runningAnimations > 0)
        return false;

    focusCard = nullptr;
    redFrame->setVisible(false);
    // A dead leader ends the battle before the round limit or the remaining cards are looked at.
    // The false answer stops ActionLogic, which must not start a turn after that.
    if (std::exchange(leaderDied, false)) {
        afterGameOver();
        return false;
    }
    return isSkipping() || isAtRest();
}

bool UIFight::isAtRest() const {
    const auto* hud = findScreen<UIFightDisplay>();
    // The next turn also waits for moving cards and for the round pointer to finish turning.
    return hud && game().movingCards == GlobalData::kNoMovingCards &&
           !hud->roundPointer->actionByTag(UIFightDisplay::kPointerTurnAction);
}

void UIFight::endRound() {
    finishRound();
    // Those who die now hold their places through the next turn.
    game().cleanupAfterPlayback = false;
    float time = getAnimationPlayTime();
    AttackEndAfter(time);
}

void UIFight::startNextTurn() {
    const bool opponentIsNext = meTeam == me;
    // Our turn starts only when it has been marked as due; until then each call ends here.
    if (!opponentIsNext && !localChoiceDue)
        return;
    fieldOf(meTeam).removeCardByType(CardKind::Tactic);
    setLayerFocus(Point{});
    // Comes before the choice of side, because it may change the battle mode that both turn starts
    // depend on.
    leaveFinishedReplay();
    if (opponentIsNext)
        startOpponentsTurn();
    else
        startOwnTurn();
}

void UIFight::startOpponentsTurn() {
    if (game().battleMode == BattleMode::PvpRound)
        return awaitOpponent();
    if (game().guideIndex == GuideStep::AmbushDue && !isSkipping()) {
        pause();
        return BeginnersGuide::ShowGuide(GuideStep::Paratroopers);
    }
    playOpponentsCard();
}

void UIFight::startOwnTurn() {
    turnCardPlayed = false;
    // From here on, an own round from the server is applied at once instead of queued.
    localChoiceDue = false;
    // A queued own round overrules the choice, so it is looked for before the panel can open.
    if (game().battleMode == BattleMode::PvpRound && takeQueuedRound(me))
        return;
    const bool onlyOneCard = ownPlayer()->handZone.handCards.size() == 1;
    if (onlyOneCard || game().battleMode == BattleMode::Replay)
        playOwnCardAutomatically();
    else
        openChoice();
}

void UIFight::openChoice() {
    // The round may have come from the server while the opening was still running.
    const bool turnTaken = turnPending || animationFlag || game().battleMode == BattleMode::PvpWaiting;
    if (ended || (turnTaken && !updateStopped))
        return;
    if (const auto* hud = findScreen<UIFightDisplay>(); hud && (hud->autoFight || hud->quickEnd))
        playOwnCardAutomatically();
    else if (!ownPlayer()->menuChoose3Callback())
        makeTurnPending();
}

void UIFight::makeTurnPending() {
    turnPending = true;
    secondMoverAttacks = game().getRound() % 2 == 0;
    // Schedules the update only if it was stopped, so a running one is not scheduled twice.
    if (std::exchange(updateStopped, false))
        scheduleUpdate();
}

bool UIFight::GameOver() {
    GlobalData& state = game();
    // At the round limit the side that moved second wins, whatever cards are left.
    if (state.getRound() >= kLastRound)
        state.battleWon = !state.movesFirst;
    else if (!hasCardsLeft(me) || !hasCardsLeft(he))
        state.battleWon = hasCardsLeft(me);
    else
        return false;
    state.animationQueue.clear();
    return true;
}

bool UIFight::leaderIsDead(const card& fallen) {
    if (!fallen.isLeader() || fallen.shownHP() > 0)
        return false;
    // The rest of the queued playback is dropped, so that nothing is shown after the leader's
    // death.
    game().animationQueue.clear();
    onMessage(Notification::LeaderDeath);
    // What is shown decides, even when the rest of the turn would have healed the leader.
    game().battleWon = fallen.owner != me;
    return true;
}

}  // namespace kvor

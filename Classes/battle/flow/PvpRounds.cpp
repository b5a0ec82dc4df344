/*
 * Fits the rounds sent by the server into the running battle. A round that comes too early waits
 * in `pendingPvpRounds` until the turn flow asks for it, and one already resolved is dropped.
 * Applying a round sets its number and random numbers before its turn is made pending. A player
 * who has fallen behind catches up in replay mode, which ends once the last recorded round is
 * passed.
 */
#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/rules/BattleRandom.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "modes/pvp/UICountDown.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr float kOpponentsSeconds = 30;

std::string valueOf(const UIFight::RoundMessage& message, const char* key) {
    const auto found = message.find(key);
    return found == message.end() ? "" : found->second;
}

int numberOf(const UIFight::RoundMessage& message, const char* key) {
    return GlobalData::string2int(valueOf(message, key));
}

std::string attackerOf(const UIFight::RoundMessage& message) {
    return valueOf(message, "attackName");
}

}  // namespace

void UIFight::OnIsOnline() {
    service().PVPIsOnline();
}

void UIFight::awaitOpponent() {
    game().battleMode = BattleMode::PvpWaiting;
    // A round that came early is played at once; only without one does the countdown start.
    if (!takeQueuedRound(he))
        UICountDown::create(kOpponentsSeconds);
}

void UIFight::ReadPVPInfo(const RoundMessage& message) {
    if (ended || !isNews(message))
        return;
    GlobalData& state = game();
    const std::string attacker = attackerOf(message);
    logInfo("Round[%s]Attacker[%s]me[%s]he[%s]", valueOf(message, "roundNum").c_str(), attacker.c_str(), me.c_str(),
            he.c_str());

    // The own round comes back when the opponent has played it for us. It overrules our choice, but the
    // round before it must have ended here first.
    const bool ownTurnIsOpen = state.battleMode == BattleMode::PvpRound && !localChoiceDue &&
                               numberOf(message, "roundNum") == state.getRound();
    // A round of the opponent fits only while we wait for it, an own one only while our turn of
    // that number is open. If the own round 9 comes during round 8, it is queued for startOwnTurn.
    if (attacker == me ? ownTurnIsOpen : state.battleMode == BattleMode::PvpWaiting)
        applyRound(message);
    else
        state.pendingPvpRounds.push_back(message);
}

// Only rounds of the two sides count, and only those after the last resolved one: with round 6
// resolved, another 6 is dropped and 7 is kept.
bool UIFight::isNews(const RoundMessage& message) const {
    const std::string attacker = attackerOf(message);
    return (attacker == me || attacker == he) && numberOf(message, "roundNum") > resolvedRound_;
}

bool UIFight::takeQueuedRound(const std::string& side) {
    auto& queued = game().pendingPvpRounds;
    std::erase_if(queued, [this](const RoundMessage& message) { return !isNews(message); });
    // Only the oldest message is looked at, so rounds keep their order. One of the other side
    // stays queued for its own turn.
    if (queued.empty() || attackerOf(queued.front()) != side)
        return false;
    // Taken out before the erase, which would leave a reference to the front dangling.
    const RoundMessage message = std::move(queued.front());
    queued.erase(queued.begin());
    applyRound(message);
    return true;
}

void UIFight::applyRound(const RoundMessage& message) {
    GlobalData& state = game();
    const std::string attacker = attackerOf(message);
    // Must come before the new turn starts, because it clears `turnPending`, which
    // startReceivedTurn sets.
    if (attacker == me)
        withdrawUnresolvedTurn();
    state.ownRoundReceived = attacker == me;
    // Set before the turn is made pending, since makeTurnPending derives the attacking side from
    // whether this number is even.
    state.setRound(numberOf(message, "roundNum"));
    UserInfo& opponent = *findPlayer(he);
    opponent.pvpCardCount = numberOf(message, "cardNum");
    opponent.opponentOnline = numberOf(message, "offLine") == 0;

    const std::string numbers = valueOf(message, "randArray");
    logInfo("Reci Round %d %s", state.getRound(), numbers.c_str());
    loadRandomNumbers(numbers);
    startReceivedTurn(attacker, findPlayer(attacker)->unplayedCard(numberOf(message, "newCardID")));
}

// Plays a card for an opponent who is offline. Outside the waiting mode it does nothing, so it
// cannot overlay a round that has already begun.
void UIFight::playHelpRound(int cardId) {
    if (ended || game().battleMode != BattleMode::PvpWaiting)
        return;
    game().opponentOffline = true;
    startReceivedTurn(he, findPlayer(he)->unplayedCard(cardId));
}

void UIFight::startReceivedTurn(const std::string& side, card* played) {
    onMessage(Notification::PvpWaitingTimeOk);
    // Forgotten first, so that a turn without a card leaves no earlier one for
    // withdrawUnresolvedTurn to take back.
    playedCard = nullptr;
    if (played)
        findPlayer(side)->playCard(*played);
    game().battleOwner = side;
    game().battleMode = BattleMode::PvpRound;
    makeTurnPending();
}

void UIFight::withdrawUnresolvedTurn() {
    closeChoice();
    // A dragged card's flight ends in a callback that would make a turn pending; stopping the
    // actions keeps it from running.
    for (const auto& held : ownPlayer()->handZone.handCards)
        held->faceSprite->stopAllActions();
    // The card goes to the owner's deck, not to the hand. The exchange makes a second withdrawal
    // find nothing to take back.
    if (card* played = std::exchange(playedCard, nullptr)) {
        UserInfo& owner = *findPlayer(played->owner);
        owner.deckZone.add(played);
        owner.fieldZone.removeCard(played);
        played->playedRound = 0;
        played->setCardVisible(false);
        played->removeFromParent();
    }
    cardArriving = false;
    turnPending = false;
}

void UIFight::catchUp() {
    GlobalData& state = game();
    if (ended || state.lastVideoRound <= resolvedRound_) {
        state.lastVideoRound = -1;
        return;
    }
    onMessage(Notification::PvpWaitingTimeOk);
    withdrawUnresolvedTurn();
    state.opponentOffline = false;
    state.battleMode = BattleMode::Replay;
    findScreen<UIFightDisplay>()->secondSkill();

    // After a resolved round the normal flow goes on, and our turn is due only if the opponent
    // moved last. Before the first round no side has moved, so the first card is played from here.
    if (resolvedRound_ > 0)
        localChoiceDue = meTeam == he;
    else if (state.movesFirst)
        playOwnCardAutomatically();
    else
        playOpponentsCard();
}

// With 12 as the last recorded round, the replay ends when round 13 is reached. startNextTurn
// calls this before it starts a side's turn, so that the opponent's is awaited again instead of
// played here.
void UIFight::leaveFinishedReplay() {
    GlobalData& state = game();
    if (state.lastVideoRound == -1 || state.getRound() <= state.lastVideoRound)
        return;
    findScreen<UIFightDisplay>()->returnToManualPlay();
    state.lastVideoRound = -1;
    state.battleMode = BattleMode::PvpRound;
}

}  // namespace kvor

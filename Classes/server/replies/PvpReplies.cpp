/*
 * Follows a match between two players from the search for an opponent to the result, and restores
 * it after a new login. A match is set up in two ways: startMatch() prepares a new one, while
 * PvpStateOK() rebuilds a running one from its recorded rounds. Both set the opponent's name in
 * the global he and the first move in game().movesFirst, which the rest of the match relies on.
 * During play, replies mostly go straight to the UIFight on screen, if there is one.
 */
#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/result/UIFightEnd.h"
#include "core/player/UserInfo.h"
#include "core/player/userManager.h"
#include "core/text/Text.h"
#include "modes/pvp/PVPPlatform.h"
#include "server/Service.h"
#include "server/replies/FightReplySupport.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr int kTextCallForOpponent = 20294;
/// The only card of the deck that a match being prepared shows for the opponent.
constexpr auto kPlaceholderCard = "19000";

/// The round of the last absence that this client answered with a help round. A match starts afresh.
int helpedRound = 0;

/// A side of a match as the start and the state replies list it.
enum SideField { UserId, Name, SideValue, MovesFirst, CardCount };

void startMatch(const ServiceMessage& reply) {
    GlobalData& state = game();
    std::int64_t opponentId = 0;
    bool ownSideMovesFirst = true;
    for (const Fields& side : reply.records("pvpInfo", ";", "|")) {
        // The player's own record is skipped, and the first other one is taken as the opponent.
        if (side.text(Name) == state.userName)
            continue;
        opponentId = side.number64(UserId);
        he = side.text(Name);
        // The field belongs to the opponent's record, where 0 says that the opponent begins. Any
        // other value therefore gives the first move to the own side.
        ownSideMovesFirst = state.movesFirst = side.number(MovesFirst) != 0;
        userManager::getSingle()->init(he).pvpCardCount = side.number(CardCount);
        break;
    }

    std::vector<std::string> deck;
    for (const Fields& entry : reply.records("cardArray", ";", "$")) {
        // Decks are matched by user id, so the loop above must have found the opponent first.
        if (entry.number64(0) == opponentId)
            deck = entry.list(1, "|").texts();
    }
    // Rounds are numbered within a match, so a number left from the last one could suppress a help
    // round in this one.
    helpedRound = 0;
    if (UserInfo* own = findPlayer(state.userName))
        own->PrepareToPVP(opponentId, deck, ownSideMovesFirst);
}

// Here "0" marks the side that begins, and this holds for the own record as well as for the
// opponent's.
TVideoBegin::Side readSide(const Fields& side) {
    return {.name = side.text(Name),
            .userId = side.number64(UserId),
            .sideValue = side.number(SideValue),
            .movesFirst = side.text(MovesFirst) == "0",
            .cardCount = side.number(CardCount)};
}

std::map<int, TVideo> readRecordedRounds(const ServiceMessage& reply, int& lastRound) {
    enum { Attacker, NewCard, Round, Numbers, Cards };
    std::map<int, TVideo> rounds;
    // Stays -1 if no round is recorded. Otherwise it ends as the round listed last, which is the
    // highest only if the server lists them in order.
    lastRound = -1;
    for (const Fields& entry : reply.records("pvpInfo", ";", "$")) {
        lastRound = entry.number(Round);
        // Keyed by round, so a round that is listed twice keeps its later entry.
        rounds[lastRound] = {.attackSide = entry.text(Attacker),
                             .newCardId = entry.number(NewCard),
                             .round = lastRound,
                             .randomNumbers = entry.text(Numbers),
                             .cardCount = entry.number(Cards)};
    }
    return rounds;
}

std::vector<std::string> cardIdsOf(const ServiceMessage& reply, const std::string& key) {
    std::vector<std::string> ids;
    for (const std::string& id : reply.list(key, "|")) {
        // An entry of a single space is a blank place, not a card.
        if (id != " ")
            ids.push_back(id);
    }
    return ids;
}

/// The battle on screen, while it still plays the match that the server reports on.
UIFight* battleOfMatch(const std::string& opponentName) {
    auto* battle = findScreen<UIFight>();
    // The name is compared with he, the opponent of the battle now on screen, so this has to be
    // asked before he is given a new value.
    const bool sameMatch = battle && !battle->ended && game().battleKind == BattleKind::RealTimePvp &&
                           opponentName == he && findPlayer(he);
    return sameMatch ? battle : nullptr;
}

}  // namespace

int Service::pvpGetUsersOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    GlobalData& state = game();
    // Without a "users" field the earlier list stays, and only the range to show changes.
    if (reply.has("users")) {
        enum { User, Portrait, Name };
        state.pvpUsers.clear();
        for (const Fields& entry : reply.records("users", ";", "$")) {
            state.pvpUsers.push_back(
                {.userId = entry.number64(User), .cardId = entry.number(Portrait), .name = entry.text(Name)});
        }
    }
    if (auto* list = findScreen<PVPPlatform>())
        list->createEnermy(reply.number("beginIndex"), reply.number("endIndex"));
    return kApplied;
}

int Service::PVPWantOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    chat(text(kTextCallForOpponent));
    return kApplied;
}

int Service::PVPSelectedOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    startMatch(reply);
    return kApplied;
}

int Service::PVPFindOK(const ServiceMessage& reply) {
    if (!checkResult(reply, ResultTest::Numeric))
        return kFailed;
    // A search that found nobody is still a valid answer; the match simply does not start.
    if (reply.number("isFind") != 0)
        startMatch(reply);
    return kApplied;
}

int Service::PVPQuitOK(const ServiceMessage& reply) {
    return finishRequest(reply) ? kApplied : kFailed;
}

int Service::PvpWaitOK(const ServiceMessage& reply) {
    return finishRequest(reply) ? kApplied : kFailed;
}

int Service::pvpFightOK(const ServiceMessage& reply) {
    if (auto* battle = findScreen<UIFight>())
        battle->ReadPVPInfo(reply.items());
    return kApplied;
}

int Service::outCardOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    onMessage(Notification::PvpChooseCardTimeOk);
    return kApplied;
}

int Service::PVPIsOnlineOK(const ServiceMessage& reply) {
    if (reply.number("online") != 0)
        return kApplied;
    const int round = reply.number("round");
    auto* battle = findScreen<UIFight>();
    // Only a client that waits for the absent side plays its round, and only once.
    if (round == helpedRound || !battle || battle->ended || game().battleMode != BattleMode::PvpWaiting)
        return kApplied;
    // Noted before the round is played, so the same absence reported again is ignored.
    helpedRound = round;
    battle->playHelpRound(reply.number("newCardID"));
    logInfo("IsOnline Round[%d]", game().getRound());
    return kApplied;
}

int Service::PVPResultOK(const ServiceMessage& reply) {
    if (!finishResultRequest(reply))
        return kFailed;
    GlobalData& state = game();
    if (reply.has("over") && reply.number("over") == 1) {
        // The server's verdict counts: a side that wins by the other's give-up gains, whatever it saw.
        state.battleWon = reply.number("isWin") != 0;
        const int honour = reply.number("attackHonor");
        // The honour is added for a win and taken off for a loss: from 50 with 10 at stake the
        // result is 60 or 40. The sum saturates instead of overflowing.
        if (UserInfo* own = findPlayer(me))
            own->glory = saturatingSum(own->glory, state.battleWon ? honour : -std::int64_t{honour});
        if (!findScreen<UIFightDisplay>())
            return kApplied;
        // The end screen may already be up from the battle itself and must not be opened twice.
        if (!findScreen<UIFightEnd>())
            UIFightEnd::show({});
    }
    onMessage(Notification::PvpWaitingTimeOk);
    return kApplied;
}

int Service::PvpStateOK(const ServiceMessage& reply) {
    if (!checkResult(reply))
        return kFailed;
    // No such field means there is no match to go back to, and nothing is changed.
    if (!reply.has("pvpBeginInfo"))
        return kApplied;
    GlobalData& state = game();
    UserInfo* own = findPlayer(me);
    if (!own)
        return kApplied;
    own->noPvpToRejoin = false;

    // Each state replaces what an earlier one said, so a later rejoin builds its decks from this match alone.
    TVideoBegin begin;
    // Sorted by name: the record that bears the own name fills the own side, any other the
    // opponent's.
    for (const Fields& side : reply.records("pvpBeginInfo", ";", "|")) {
        (side.text(Name) == me ? begin.own : begin.opponent) = readSide(side);
    }
    begin.own.cardIds = cardIdsOf(reply, "meCards");
    begin.opponent.cardIds = cardIdsOf(reply, "heCards");
    state.movesFirst = begin.own.movesFirst;

    // A battle that goes on after a new login keeps its sides; it only replays what it missed.
    UIFight* running = battleOfMatch(begin.opponent.name);
    // Without a running battle the opponent is set up by init(), which the lookup by he below
    // relies on. With one, battleOfMatch() has already found that player.
    if (!running) {
        he = begin.opponent.name;
        userManager::getSingle()->init(he);
    }
    own->pvpCardCount = begin.own.cardCount;
    findPlayer(he)->pvpCardCount = begin.opponent.cardCount;
    // The rounds and both sides must be stored before catchUp(), which receives no arguments and
    // can only work from shared state.
    state.videoRounds = readRecordedRounds(reply, state.lastVideoRound);
    state.videoBegin = std::move(begin);
    if (running)
        running->catchUp();
    return kApplied;
}

// The content of the reply is not used; the opponent gets a placeholder deck until the real one
// comes with the start of the match.
int Service::pvpPrepareOK(const ServiceMessage& /*reply*/) {
    if (UserInfo* opponent = findPlayer(he))
        opponent->initEnemy({kPlaceholderCard});
    return kApplied;
}

// Judged by the text "OK" alone, without the shared result check, so a reply that lacks the field
// counts as failed.
int Service::pvpCardOK(const ServiceMessage& reply) {
    return reply.has("result") && reply.text("result") == "OK" ? kApplied : kFailed;
}

}  // namespace kvor

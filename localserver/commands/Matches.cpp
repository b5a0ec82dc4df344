/*
 * Relays a two-player match: the clients send the rounds, and the server stores them, decides who
 * may send the next and passes it on. Side 0 plays the odd rounds and side 1 the even ones.
 * Commands come through inMatch, which finds the asker's match, runs the step and saves the match;
 * watchDeadlines does the same when a deadline has run out. While a side is away the other is
 * asked to play its rounds, and it catches up through rejoin and release. A player stays linked to
 * a decided match until tellResult has reached them.
 */
#include <algorithm>

#include "localserver/commands/Commands.h"
#include "localserver/commands/League.h"

namespace localserver {
namespace {

constexpr Time kChoiceTime = 30;
/// How long the loser may go on watching its last round after the winner has reported.
constexpr Time kReportGrace = 20;
constexpr Time kAbandonedAfter = 10 * kMinute;
constexpr int kGloryForWin = 30;
constexpr int kGloryForLoss = 10;
constexpr int kLastRound = 60;
constexpr std::size_t kLongestNumbers = 20000;
constexpr CardId kNoCard = -1;

Message roundMessage(const Match& match, int index) {
    const Round& round = match.rounds.at(index);
    return success("pvpFightOK")
        .set("attackName", match.sides.at(index % 2).name)
        .set("roundNum", index + 1)
        .set("newCardID", round.card)
        .set("cardNum", round.cardsLeft)
        .set("randArray", round.numbers)
        .set("offLine", 0);
}

/// A side that rejoined has caught up and gets the rounds that were played meanwhile.
void release(Work& work, const Match& match, MatchSide& side) {
    // The mark is cleared as it is read, so held rounds go out once. With heldFrom 4 and five
    // rounds stored, index 4, which is round 5, is sent.
    const int from = std::exchange(side.heldFrom, MatchSide::kNotHeld);
    for (int index = from; from != MatchSide::kNotHeld && index < std::ssize(match.rounds); ++index)
        work.push(side.player, roundMessage(match, index));
}

CardId unplayedCard(const Match& match, int side) {
    std::vector<CardId> deck = match.sides.at(side).deck;
    std::erase_if(deck, isLeader);
    // A side's own rounds lie two apart, starting at index 0 or 1. One copy is taken out per round
    // played, so a card that is in the deck twice stays available after its first use.
    for (std::size_t index = side; index < match.rounds.size(); index += 2) {
        if (const auto played = std::ranges::find(deck, match.rounds[index].card); played != deck.end())
            deck.erase(played);
    }
    return deck.empty() ? kNoCard : deck.front();
}

/// Asks the waiting side to play the absent mover's round.
void askForHelp(Work& work, Match& match) {
    // receiveRound compares this with the next round and, if they match, takes the round from the
    // waiting side instead of the mover.
    match.helpRound = match.nextRound();
    work.push(match.sides.at(1 - match.mover()).player, success("isOnlineOK")
                                                            .set("online", 0)
                                                            .set("round", match.helpRound)
                                                            .set("newCardID", unplayedCard(match, match.mover())));
}

// Glory moves only as a side is told, because its client then adds the same amount to its own copy.
void tellResult(Work& work, Match& match, int sideIndex) {
    MatchSide& side = match.sides.at(sideIndex);
    // Glory and the deed must be counted once per side. An offline side is skipped with
    // knowsResult still false, and is told when it rejoins.
    if (side.knowsResult || !work.world.isOnline(side.player))
        return;
    Player& player = work.player(side.player);
    const bool won = match.winner == sideIndex;
    // A loss takes at most what the player has: with 4 glory it costs 4 instead of 10, and the
    // total stops at 0.
    const int honour = won ? kGloryForWin : std::min(kGloryForLoss, player.arena.glory);
    player.arena.glory += won ? honour : -honour;
    player.record(Deed::MatchWon, won ? 1 : 0);
    // Frees the player for the next match, since canStartMatch asks for 0 here.
    player.match = 0;
    if (match.inLeague)
        recordLeagueResult(player, won);

    side.knowsResult = true;
    work.push(side.player, success("pvpResultOK").set("over", 1).set("isWin", won).set("attackHonor", honour));
}

void receiveRound(Request& request, Match& match, int sender) {
    release(request, match, match.sides.at(sender));
    // Without "attackName", or the sender would resolve its own round again.
    request.reply();

    const int player = match.helpRound == match.nextRound() ? 1 - match.mover() : match.mover();
    // A round is taken only if it is the next one, comes from the side that has to send it and
    // names the mover. A repeated or late one is dropped without an error.
    const bool isDue = request.number("roundNum") == match.nextRound() && sender == player &&
                       request.text("attackName") == match.sides.at(match.mover()).name;
    if (!isDue || match.isDecided())
        return;
    require(match.nextRound() <= kLastRound && request.text("randArray").size() <= kLongestNumbers,
            Code::BadRequest);

    match.rounds.push_back({request.number("newCardID"), request.number("cardNum"), request.text("randArray")});
    // Stops the clock. It starts again when the side that is not to move sends pvpWait.
    match.deadline = 0;
    // A held side gets this round from release later. The push has raised nextRound() by one, so
    // minus 2 gives the index of the round just added.
    if (const MatchSide& other = match.sides.at(1 - sender); other.heldFrom == MatchSide::kNotHeld)
        request.push(other.player, roundMessage(match, match.nextRound() - 2));
}

void beginWaiting(Request& request, Match& match, int sender) {
    request.reply();
    release(request, match, match.sides.at(sender));
    if (sender == match.mover() || match.isDecided())
        return;
    match.sides.at(sender).awaitedRound = match.nextRound();
    match.deadline = request.now + kChoiceTime;
}

void answerIsOnline(Request& request, Match& match, int sender) {
    const bool moverIsGone = !request.world.isOnline(match.sides.at(match.mover()).player);
    if (sender != match.mover() && moverIsGone && !match.isDecided() &&
        request.number("round") == match.nextRound())
        askForHelp(request, match);
    else
        request.reply().set("online", 1);
}

/// The first report decides. A reported loss may be a give-up, which the other side must hear of at once.
void receiveResult(Request& request, Match& match, int sender) {
    const bool claimsWin = request.number("isWin") != 0;
    // Later reports do not change the winner, and tellResult goes by the stored winner, not by
    // what the sender claims.
    if (!match.isDecided()) {
        match.winner = claimsWin ? sender : 1 - sender;
        match.deadline = request.now + kReportGrace;
    }
    tellResult(request, match, sender);
    if (!claimsWin)
        tellResult(request, match, 1 - sender);
}

std::string recordedRounds(const Match& match) {
    std::vector<std::string> entries;
    for (const Round& round : match.rounds) {
        entries.push_back(fields('$', match.sides.at(entries.size() % 2).name, round.card, entries.size() + 1,
                                 round.numbers.empty() ? " " : round.numbers, round.cardsLeft));
    }
    return join(';', entries);
}

void rejoin(Request& request, Match& match, int sender) {
    Message& reply = request.reply();
    if (match.isDecided()) {
        tellResult(request, match, sender);
        return;
    }

    MatchSide& own = match.sides.at(sender);
    // A client that kept its battle and is still waiting will not say so again.
    const bool stillWaiting = request.peer().resumed && own.awaitedRound == match.nextRound();
    // The reply below holds the rounds played up to now. Later ones are held back until the
    // client's next pvpFight or pvpWait, so it gets no round twice.
    own.heldFrom = stillWaiting ? MatchSide::kNotHeld : static_cast<int>(match.rounds.size());

    const auto side = [&](const MatchSide& side) {
        return fields('|', side.player, side.name, 0, match.sideOf(side.player), side.deck.size());
    };
    reply.set("pvpBeginInfo", join(';', match.sides, side))
        .set("pvpInfo", recordedRounds(match))
        .set("meCards", join('|', own.deck))
        .set("heCards", join('|', match.sides.at(1 - sender).deck));
}

/// Runs a step on the asking player's match. Outside one, the request is only acknowledged.
Commands::Handler inMatch(void (*step)(Request&, Match&, int sender)) {
    return [step](Request& request) {
        auto matches = request.world.store.matches();
        const auto match = std::ranges::find(matches, request.me().match, &Match::id);
        if (match == matches.end()) {
            request.reply().set("online", 1);
            return;
        }
        match->lastActivity = request.now;
        step(request, *match, match->sideOf(request.me().id));
        request.world.store.saveMatch(*match);
    };
}

// A mover who is online is prompted, unless help was already asked for this round. In that case,
// or with the mover offline, the other side is asked to play.
void passDeadline(Work& work, Match& match) {
    const PlayerId mover = match.sides.at(match.mover()).player;
    // The clock is set again before anyone is prompted, so an unanswered prompt is followed by
    // another after 30 seconds.
    match.deadline = match.isDecided() ? 0 : work.now + kChoiceTime;
    if (match.isDecided()) {
        tellResult(work, match, 0);
        tellResult(work, match, 1);
    } else if (work.world.isOnline(mover) && match.helpRound != match.nextRound()) {
        work.push(mover, success("outCardOK"));
    } else {
        askForHelp(work, match);
    }
}

void watchDeadlines(Work& work) {
    for (Match& match : work.world.store.matches()) {
        // After ten minutes without a command from either side, the one whose move it is loses.
        // The deadline is set to now so that the check below delivers the result in the same pass.
        if (!match.isDecided() && work.now - match.lastActivity >= kAbandonedAfter) {
            match.winner = 1 - match.mover();
            match.deadline = work.now;
        }
        if (match.deadline != 0 && work.now >= match.deadline) {
            passDeadline(work, match);
            work.world.store.saveMatch(match);
        }
    }
}

}  // namespace

void addMatchCommands(Commands& commands) {
    commands.signedIn.insert({
        {"pvpFight", inMatch(receiveRound)},
        {"pvpWait", inMatch(beginWaiting)},
        {"isOnline", inMatch(answerIsOnline)},
        {"pvpResult", inMatch(receiveResult)},
        {"pvpState", inMatch(rejoin)},
    });
    commands.timers.emplace_back(watchDeadlines);
}

}  // namespace localserver

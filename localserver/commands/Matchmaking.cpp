/*
 * Brings two online players together for a match. Seeking is a mark on the connection's Peer;
 * seekers collects the players who carry it, and startMatch turns a pair into a stored match,
 * links both players to it and clears both marks. The opponent hears of it by a push, the asking
 * player by the returned message.
 */
#include <algorithm>

#include "localserver/commands/Commands.h"
#include "localserver/commands/Matches.h"

namespace localserver {
namespace {

/// With the robot, which the client adds, they fill the list's portraits.
constexpr int kListedSeekers = 3;

// Asked of both sides: a match number of 0 means the player is free, and the team needs a leader.
bool canStartMatch(const Player& player) {
    return player.match == 0 && player.leader() != 0;
}

void listSeekers(Request& request) {
    auto ids = seekers(request, Seeking::Challenge);
    // Shuffling before the cut gives everyone a chance to be listed when more than three are
    // seeking.
    std::ranges::shuffle(ids, request.world.dice);
    ids.resize(std::min<std::size_t>(ids.size(), kListedSeekers));
    const auto entry = [&](PlayerId id) {
        const Player player = request.peek(id);
        return fields('$', id, player.leader(), player.name);
    };
    // A lone separator is an empty list that the client still notices.
    request.reply().set("users", join(';', ids, entry) + ';').set("beginIndex", 0).set("endIndex", ids.size());
}

void seekChallenge(Request& request) {
    require(canStartMatch(request.me()), Code::InvalidTeam);
    request.peer().seeking = Seeking::Challenge;
    request.reply();
}

void stopSeeking(Request& request) {
    request.peer().seeking = Seeking::Nothing;
    request.reply();
}

void acceptChallenge(Request& request) {
    const PlayerId opponent = request.number("enermyID");
    // The list the player chose from may be out of date, so the opponent is looked up again. This
    // also makes sure that online.at in startMatch finds a connection.
    require(std::ranges::count(seekers(request, Seeking::Challenge), opponent) > 0, Code::NoOpponent);
    request.send(request.connection, startMatch(request, opponent, "pvpSelectedOK"));
}

Message describeStart(const Match& match, const std::string& name) {
    const auto side = [&](const MatchSide& side) {
        return fields('|', side.player, side.name, 0, match.sideOf(side.player), side.deck.size());
    };
    const auto deck = [](const MatchSide& side) { return fields('$', side.player, join('|', side.deck)); };
    return success(name)
        .set("isFind", 1)
        .set("pvpInfo", join(';', match.sides, side))
        .set("cardArray", join(';', match.sides, deck));
}

}  // namespace

std::vector<PlayerId> seekers(Request& request, Seeking kind) {
    std::vector<PlayerId> ids;
    for (const auto& [id, connection] : request.world.online) {
        // The mark alone is not enough, because the player's team or match may have changed since
        // it was set.
        if (id != request.me().id && request.world.peers[connection].seeking == kind &&
            canStartMatch(request.peek(id)))
            ids.push_back(id);
    }
    return ids;
}

Message startMatch(Request& request, PlayerId opponent, const std::string& messageName) {
    require(canStartMatch(request.me()), Code::InvalidTeam);
    Peer& opposingPeer = request.world.peers[request.world.online.at(opponent)];

    Match match;
    // Has to be read before the marks are cleared below, as it is the opponent's mark that tells a
    // league match from a challenge.
    match.inLeague = opposingPeer.seeking == Seeking::LeagueMatch;
    match.lastActivity = request.now;
    // Whoever waited moves first.
    match.sides[0].player = opponent;
    match.sides[1].player = request.me().id;
    for (MatchSide& side : match.sides) {
        const Player& player = request.player(side.player);
        side.name = player.name;
        side.deck = player.team(player.attackTeam);
    }
    // Has to come before match.id is used: nothing above sets the id, and both players are linked
    // to the match by it.
    request.world.store.saveMatch(match);
    request.me().match = request.player(opponent).match = match.id;
    request.peer().seeking = opposingPeer.seeking = Seeking::Nothing;

    request.push(opponent, describeStart(match, "pvpFindOK"));
    return describeStart(match, messageName);
}

void addMatchmakingCommands(Commands& commands) {
    commands.signedIn.insert({
        {"pvpGetUsers", listSeekers},
        {"pvpWant", seekChallenge},
        {"pvpQuit", stopSeeking},
        {"pvpSelected", acceptChallenge},
    });
}

}  // namespace localserver

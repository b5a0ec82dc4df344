/*
 * Leads a connection from its first message to a signed-in player. checkSession ties an account to
 * the connection, which registerPlayer and signIn then require; signInAgain instead relies on the
 * proof that the last full login left with the player. Both logins first clear the connection's
 * old state and end in admit, which links connection and player and sends the player's whole
 * state. Registering does not sign in, so the client still has to do that afterwards.
 */
#include "localserver/commands/Login.h"

#include <algorithm>

#include "localserver/commands/Calendar.h"
#include "localserver/commands/Campaign.h"
#include "localserver/commands/Commands.h"
#include "localserver/commands/Rewards.h"
#include "localserver/model/StartingKit.h"
#include "localserver/store/Secrets.h"

namespace localserver {
namespace {

// Counts bytes, not characters: in UTF-8, 36 bytes hold 12 characters of three bytes each.
constexpr std::size_t kLongestName = 36;

bool isUsableName(const std::string& name) {
    // The refused signs include those that separate entries in the replies. The character is
    // unsigned because the bytes of non-Latin letters could otherwise be negative and count as
    // smaller than a blank.
    const auto breaksLists = [](unsigned char character) {
        return character <= ' ' || std::string_view("|;$#\\,:").find(character) != std::string_view::npos;
    };
    return !name.empty() && name.size() <= kLongestName && std::ranges::none_of(name, breaksLists);
}

/// The first secret shown for an account becomes the one that later logins must repeat.
void checkSession(Request& request) {
    const std::string& account = request.text("Uin");
    const std::string& secret = request.text("sessionID");
    require(!account.empty() && !secret.empty(), Code::LoginRefused);

    Store& store = request.world.store;
    if (const auto known = store.credential(account))
        require(secretMatches(secret, *known), Code::LoginRefused);
    else
        store.setCredential(account, hashSecret(secret));

    // Set only once the secret has passed, as checkedAccount later trusts this value alone.
    request.peer().checkedAccount = account;
    request.reply().set("Uin", account).set("sessionID", secret);
}

const std::string& checkedAccount(Request& request) {
    const std::string& account = request.text("account");
    // The test for an empty account matters on its own: it stops a blank name from matching a
    // connection that has not been checked.
    require(!account.empty() && account == request.peer().checkedAccount, Code::LoginRefused);
    return account;
}

void registerPlayer(Request& request) {
    const std::string& account = checkedAccount(request);
    // An account holds one player, so a second registration is refused.
    require(!request.world.store.playerOfAccount(account), Code::AlreadyClaimed);
    const Player& player = enlist(request, account, request.text("userName"), request.number("leaderID"));
    request.reply().set("result", "ok").set("userID", player.id);
}

/// A re-login is the login's text under another name.
std::string loginProof(const Request& request) {
    return fields('|', request.text("passWord"), request.text("ran"));
}

void describe(Request& request, Player& player, Message& reply) {
    const WaitingRewards waiting = waitingRewards(request, player);
    reply.set("userName", player.name)
        .set("userID", player.id)
        .set("gold", player.gold)
        .set("money", player.money)
        .set("fragment", player.fragments)
        .set("level", player.level)
        .set("exp", player.exp)
        .set("upExp", player.expToNextLevel())
        .set("energy", player.energy)
        .set("maxEnergy", player.maxEnergy())
        .set("glory", player.arena.glory)
        .set("rankLevel", request.tables.rankFor(player.arena.glory))
        .set("tournamentNum", player.arena.points)
        .set("tournamentNumMax", kMaxArenaPoints)
        .set("cardMax", player.cardCapacity)
        .set("bind", !player.bound)
        .set("LoginIsOver", hasLoginGiftsLeft(player))
        .set("gainNum", fields('|', waiting.rewards, waiting.achievements));
    describeCampaign(player, reply);
}

// Links both ways, from the connection to the player and from the player to the connection, so
// that replies and messages from others find their way.
void admit(Request& request, Player& player) {
    request.peer().player = player.id;
    request.peer().resumed = request.message.name() == "reSign";
    request.world.online[player.id] = request.connection;
    // Recorded at most once a day, however often the player logs in. It comes before describe, so
    // the reply is built with today's login counted.
    if (player.today.deeds.of(Deed::LoginDay) == 0)
        player.record(Deed::LoginDay);
    describe(request, player, request.reply());
}

void kickOthers(Request& request, PlayerId player) {
    for (auto& [connection, peer] : request.world.peers) {
        if (peer.player == player && connection != request.connection) {
            // Resetting the whole peer also drops its checked account and its search for a match,
            // so the old connection has to prove itself anew.
            peer = {};
            request.send(connection, success("kickOK"));
        }
    }
}

void signOut(Request& request) {
    // Removes by connection, not by player. When a kicked connection closes later, the player's
    // entry already names the newer connection and stays.
    std::erase_if(request.world.online, [&](const auto& entry) { return entry.second == request.connection; });
    request.peer().player.reset();
    request.peer().seeking = Seeking::Nothing;
}

void signIn(Request& request) {
    const auto id = request.world.store.playerOfAccount(checkedAccount(request));
    require(id.has_value(), Code::NoPlayerYet);
    // Frees this connection from a player it served before, which could be a different one.
    signOut(request);
    kickOthers(request, *id);
    request.world.store.forgetAnswers(*id);

    Player& player = request.player(*id);
    // Keeps only a hash of the proof; signInAgain compares against it, so each full login replaces
    // what a re-login must repeat.
    player.loginHash = hashSecret(loginProof(request));
    player.bound = request.number("bind") == 1;
    // The client counts its next energy point from the login.
    player.energyCountedAt = request.now;
    admit(request, player);
}

// Needs no checkSession on the new connection, since the repeated proof stands in for it. Unlike
// signIn it leaves the energy count alone.
void signInAgain(Request& request) {
    const auto id = request.world.store.playerOfAccount(request.text("account"));
    require(id.has_value(), Code::LoginRefused);
    Player& player = request.player(*id);
    require(secretMatches(loginProof(request), player.loginHash), Code::LoginRefused);
    signOut(request);
    admit(request, player);
}

void saveOrTellGuide(Request& request) {
    Player& me = request.me();
    // One request name serves both ways: without an index it asks for the progress, with one it
    // saves it.
    if (!request.message.has("index")) {
        request.reply().set("index", me.guideIndex).set("mark", me.guideMark);
        return;
    }
    me.guideIndex = request.number("index");
    me.guideMark = request.number("mark");
    // No echo: by the time it arrived the client could be a step further.
    request.reply();
}

}  // namespace

// Takes Work instead of Request, so a player can be created without a client's message. The checks
// come before the player is built, so a refused name adds nothing to the store.
Player& enlist(Work& work, const std::string& account, const std::string& name, int leaderChoice) {
    require(leaderChoice == 1 || leaderChoice == 2, Code::BadRequest);
    require(isUsableName(name), Code::BadName);
    require(name != "NPC" && !work.world.store.playerNamed(name), Code::NameTaken);

    Player player = newRecruit(leaderChoice, work.now);
    player.account = account;
    player.name = name;
    work.world.store.addPlayer(player);
    // Returns the player as the work holds it; the local one ends with this function, and a
    // reference to it would dangle.
    return work.player(player.id);
}

void addLoginCommands(Commands& commands) {
    // These run without a signed-in player. Breaking and opening a connection both sign out, and
    // ReconnectCommand is accepted without doing anything.
    commands.beforeLogin.insert({
        {"WenDaroSessionID", checkSession},
        {"regist", registerPlayer},
        {"sign", signIn},
        {"reSign", signInAgain},
        {"breakConnect", signOut},
        {"connectServer", signOut},
        {"ReconnectCommand", [](Request&) {}},
    });
    commands.signedIn["guide"] = saveOrTellGuide;
}

}  // namespace localserver

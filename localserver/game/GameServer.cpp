/*
 * Takes one line from a client through lookup, execution, commit and sending. A command works on a
 * `Request`, which holds its changes and messages until `finish`; an exception on the way drops
 * both and the client gets a refusal instead. Timers and other tasks without a request take the
 * same path through `transact`. Answers to signed-in commands can be stored, so that a repeated
 * request is answered again without being run again.
 */
#include "localserver/game/GameServer.h"

#include <iostream>

#include "localserver/commands/Rewards.h"

namespace localserver {
namespace {

// Pushes to other connections are left out, since a repeat must answer only the client that asks.
std::vector<std::string> linesFor(const Request& request) {
    std::vector<std::string> lines;
    for (const auto& [connection, message] : request.outgoing()) {
        if (connection == request.connection)
            lines.push_back(message.line());
    }
    return lines;
}

std::string refusalLine(const Message& request, Refusal refusal) {
    return refusal.details.set("n", request.name() + "OK").set("result", refusal.code).line();
}

}  // namespace

GameServer::GameServer(World& world, Transport& transport, std::function<Time()> clock)
    : world_(world), transport_(transport), clock_(std::move(clock)), commands_(allCommands()) {}

void GameServer::receive(ConnectionId connection, const std::string& line) {
    const Message message = Message::parse(line);
    try {
        execute(connection, message);
    } catch (const Refusal& refusal) {
        transport_.send(connection, refusalLine(message, refusal));
    } catch (const std::exception& error) {
        std::cerr << "local server: a request failed: " << error.what() << '\n';
        transport_.send(connection, refusalLine(message, {Code::NotAvailable}));
    }
}

// Commands open before login skip the sign-in check, the stored answers and the reward count.
void GameServer::execute(ConnectionId connection, const Message& message) {
    if (const auto open = commands_.beforeLogin.find(message.name()); open != commands_.beforeLogin.end()) {
        Request request(world_, clock_(), connection, message);
        open->second(request);
        finish(request);
        return;
    }

    const auto command = commands_.signedIn.find(message.name());
    require(command != commands_.signedIn.end(), Code::BadRequest);
    // Must come before `repeatAnswer`, which reads the player without checking that there is one.
    require(world_.peers[connection].player.has_value(), Code::NotSignedIn);
    if (repeatAnswer(connection, message))
        return;

    Request request(world_, clock_(), connection, message);
    // Taken before the command runs, to compare with the count after it. A rise from 2 to 3 sends
    // the notice; a claim that lowers 3 to 2 does not.
    const int waitingBefore = waitingRewards(request, request.me()).total();
    command->second(request);
    if (waitingRewards(request, request.me()).total() > waitingBefore)
        request.send(connection, success("PushGainOK"));
    // Stored before `finish`, so the answer is committed together with the changes it reports. A
    // refused command throws before this point and stores nothing, so its repeat runs anew.
    if (message.has("ran"))
        world_.store.storeAnswer(request.me().id, message.name(), message.text("ran"), linesFor(request));
    finish(request);
}

// After a reconnect the client sends again whatever went unanswered, with the same "ran".
bool GameServer::repeatAnswer(ConnectionId connection, const Message& message) {
    const auto lines =
        world_.store.storedAnswer(*world_.peers[connection].player, message.name(), message.text("ran"));
    if (!lines)
        return false;
    for (const auto& line : *lines)
        transport_.send(connection, line);
    return true;
}

void GameServer::disconnect(ConnectionId connection) {
    world_.peers.erase(connection);
    // Matches by connection, so a player whose pushes already take a newer connection stays
    // online.
    std::erase_if(world_.online, [&](const auto& entry) { return entry.second == connection; });
}

void GameServer::tick() {
    for (const auto& timer : commands_.timers) {
        // Each timer has its own transaction and its own catch, so one that fails does not stop
        // those after it.
        try {
            transact(timer);
        } catch (const std::exception& error) {
            std::cerr << "local server: a timer failed: " << error.what() << '\n';
        }
    }
}

void GameServer::transact(const std::function<void(Work&)>& task) {
    Work work(world_, clock_());
    task(work);
    finish(work);
}

void GameServer::finish(Work& work) {
    // The commit comes first: if it throws, no message has told a client of changes that were not
    // kept.
    work.commit();
    for (const auto& [connection, message] : work.outgoing())
        transport_.send(connection, message.line());
}

}  // namespace localserver

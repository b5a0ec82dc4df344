#pragma once

#include <deque>
#include <map>
#include <utility>

#include "localserver/game/World.h"
#include "localserver/protocol/Message.h"

namespace localserver {

/// One transaction: the players it has loaded and the messages it will send. Nothing is saved and
/// nothing leaves until `commit`.
class Work {
public:
    struct Outgoing {
        ConnectionId connection;
        Message message;
    };

    Work(World& world, Time now);

    World& world;
    const Tables& tables;
    const Time now;

    /// Loaded once, brought up to date and saved on commit. Refuses an unknown id.
    Player& player(PlayerId id);
    /// A copy for reading only, which is cheaper when many players are looked at.
    Player peek(PlayerId id);

    /// The message stays open to changes until the commit.
    Message& send(ConnectionId connection, Message message);
    /// Does nothing when the player is not online.
    void push(PlayerId player, const Message& message);
    void pushToAll(const Message& message);

    const std::deque<Outgoing>& outgoing() const { return outgoing_; }
    void commit();

private:
    Database::Transaction transaction_;
    std::map<PlayerId, Player> players_;
    std::deque<Outgoing> outgoing_;
};

/// A message that reports success.
Message success(const std::string& name);

/// The work done for one request of a client.
class Request : public Work {
public:
    Request(World& world, Time now, ConnectionId connection, const Message& message)
        : Work(world, now), connection(connection), message(message) {}

    const ConnectionId connection;
    const Message& message;

    const std::string& text(const std::string& key) const { return message.text(key); }
    int number(const std::string& key) const { return message.number(key); }
    /// Rather than in money, where a purchase offers both.
    bool paysInGold() const { return number("payment") == 1; }

    Peer& peer() { return world.peers[connection]; }
    /// The player who is signed in on the connection.
    Player& me() { return player(peer().player.value()); }

    /// Adds a successful reply, to be filled in by the caller.
    Message& reply() { return send(connection, success(message.name() + "OK")); }
};

}  // namespace localserver

#pragma once

#include <functional>
#include <string>

#include "localserver/commands/Commands.h"
#include "localserver/game/Work.h"

namespace localserver {

/// Turns the lines that clients send into committed changes and replies. It knows no sockets and
/// runs on one thread.
class GameServer {
public:
    GameServer(World& world, Transport& transport, std::function<Time()> clock);

    void receive(ConnectionId connection, const std::string& line);
    void disconnect(ConnectionId connection);
    /// Runs what is due by the clock.
    void tick();

    /// Runs a transaction that no request asked for.
    void transact(const std::function<void(Work&)>& task);

private:
    void execute(ConnectionId connection, const Message& message);
    bool repeatAnswer(ConnectionId connection, const Message& message);
    void finish(Work& work);

    World& world_;
    Transport& transport_;
    std::function<Time()> clock_;
    Commands commands_;
};

}  // namespace localserver

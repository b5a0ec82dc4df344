#pragma once

#include <functional>
#include <memory>
#include <string>

#include "localserver/game/Transport.h"

namespace localserver {

class GameServer;

/// The game server's TCP side: accepts clients, cuts their frames, and owns the one thread on which
/// the game server runs.
class GameListener : public Transport {
public:
    /// Throws when the port is taken. Port 0 picks a free one.
    GameListener(const std::string& address, int port);
    ~GameListener() override;

    int port() const;
    void start(GameServer& server);
    void stop();

    /// Runs the task on the server's thread and waits for it.
    void call(const std::function<void()>& task);
    /// Handles whatever has already arrived. Only on the server's thread.
    void drain();
    void closeAll();

    void send(ConnectionId connection, const std::string& line) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace localserver

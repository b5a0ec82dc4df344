#pragma once

#include <functional>
#include <memory>
#include <string>

#include "localserver/Options.h"
#include "localserver/model/Player.h"

namespace localserver {

class Work;

/// The game server, the web pages and the account server, running on their own threads from
/// construction to destruction. For local play and tests, not for untrusted networks.
class LocalServer {
public:
    /// Throws `std::runtime_error` with a message for the user when a port or the data is unusable.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    const Ports& ports() const;

    // For tests. Each waits until the server has done it.

    /// Makes a player as a registration would. The account's first login sets its secret.
    void createPlayer(const std::string& account, const std::string& name, int leaderChoice = 1);
    Player player(const std::string& name);
    void editPlayer(const std::string& name, const std::function<void(Player&)>& edit);
    void transact(const std::function<void(Work&)>& task);

    /// Sends a raw message line to a player who is online.
    void push(const std::string& name, const std::string& line);
    /// The next reply of this name is lost on its way; its request still takes effect.
    void withholdReply(const std::string& replyName);
    void cutConnections();
    void moveClock(Time seconds);
    /// Answers every request that has arrived and runs what is due by the clock.
    void settle();
    /// How many messages have gone out to clients so far. It does not wait.
    int messagesSent() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace localserver

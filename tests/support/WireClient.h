#pragma once

#include <deque>
#include <string>

#include "localserver/LocalServer.h"
#include "localserver/protocol/Message.h"

namespace support {

/// A bare client of the game server, over a real socket.
class WireClient {
public:
    explicit WireClient(localserver::LocalServer& server);
    ~WireClient();

    /// Logs in as the existing player of this account.
    localserver::Message signIn(const std::string& account);

    void sendBytes(const std::string& bytes) const;
    void send(const std::string& line) const;
    /// Sends a request and returns its reply.
    localserver::Message ask(const std::string& line);
    /// The oldest unread message of that name; one without a name when none has come.
    localserver::Message take(const std::string& name);
    bool wasDropped();

private:
    void receive();

    localserver::LocalServer& server_;
    int socket_;
    bool dropped_ = false;
    std::string bytes_;
    std::deque<localserver::Message> inbox_;
};

}  // namespace support

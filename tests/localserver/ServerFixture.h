#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "localserver/LocalServer.h"
#include "localserver/protocol/Code.h"
#include "localserver/protocol/Message.h"

namespace localserver {

/// A bare client of the game server, over a real socket.
class WireClient {
public:
    explicit WireClient(LocalServer& server);
    ~WireClient();

    void sendBytes(const std::string& bytes) const;
    void send(const std::string& line) const;
    /// Sends a request and returns its reply.
    Message ask(const std::string& line);
    /// The oldest unread message of that name; one without a name when none has come.
    Message take(const std::string& name);
    bool wasDropped();

private:
    void receive();

    LocalServer& server_;
    int socket_;
    bool dropped_ = false;
    std::string bytes_;
    std::deque<Message> inbox_;
};

/// A server on free ports with a fresh database, and a clock that stands at noon.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();
    ~ServerFixture() override;

    void restartServer();
    std::unique_ptr<WireClient> connect() { return std::make_unique<WireClient>(*server); }
    /// Signs in, as a new level-12 player past the tutorial the first time.
    std::unique_ptr<WireClient> signIn(const std::string& name);
    /// Comes back on a new connection as a client does after losing its own.
    std::unique_ptr<WireClient> signInAgain(const std::string& name);

    Options options;
    std::unique_ptr<LocalServer> server;

private:
    std::set<std::string> known_;
};

inline Code codeOf(const Message& reply) {
    return Code(reply.number("result"));
}

}  // namespace localserver

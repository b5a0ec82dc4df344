#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "localserver/LocalServer.h"
#include "localserver/protocol/Code.h"
#include "tests/support/WireClient.h"

namespace localserver {

using support::WireClient;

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

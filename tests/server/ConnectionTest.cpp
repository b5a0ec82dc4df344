/*
 * Runs a real Connection against a scripted server on the local machine. Requests enter through
 * inbox, and replies are polled with hasReceived and takeReceived, because the transfer goes on
 * while the test waits. Most tests first call connect, so that the server has accepted a stream
 * before it sends, cuts or resets it. The last tests measure time: the spacing of a burst, and how
 * soon the destructor returns while a send or a connect is blocked.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "server/transport/Connection.h"
#include "tests/support/ScriptedServer.h"

namespace kvor {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using support::eventually;
using support::ScriptedServer;

Connection::FollowUp nothingMore(const std::string& /*text*/) {
    return {};
}

class ConnectionTest : public testing::Test {
protected:
    Endpoint address() const { return {ScriptedServer::kHost, server.port()}; }

    void connect() {
        connection.inbox("n:hello", address());
        // An ASSERT in a helper leaves just the helper, so the test itself goes on after a failure
        // here.
        ASSERT_EQ(server.readRequest(), "n:hello");
    }

    std::string nextReceived() {
        EXPECT_TRUE(eventually([this] { return connection.hasReceived(); }));
        // After a time-out the placeholder makes the comparison fail readably, with no access to
        // an empty optional.
        return connection.takeReceived().value_or("(nothing)");
    }

    // Declared before the connection, so that it is destroyed after it.
    ScriptedServer server;
    Connection connection{nothingMore, 0ms};
};

TEST_F(ConnectionTest, SendsFramesInOrderAndDropsWhatCannotBeSent) {
    connection.inbox("n:noServer", {});
    connection.inbox("n:refused", {ScriptedServer::kHost, 1});
    connection.inbox("n:a", address());
    connection.inbox(std::string(40000, 'x'), address());
    connection.inbox("n:b", address());
    // Two frames of 7 + 3 = 10 bytes. The 40000 characters exceed what a frame can carry, and the
    // requests without a reachable server leave no trace in the stream.
    EXPECT_EQ(server.readBytes(20), "\x0A\x00\xFF\xFF\xFF\xFF\x00n:a\x0A\x00\xFF\xFF\xFF\xFF\x00n:b"s);
}

TEST_F(ConnectionTest, ReceivesFramesJoinedSplitAndByteByByte) {
    connect();
    const std::string largest(29994, 'x');
    // The last byte is the low half of the next frame's length; the loop below sends the other
    // eight bytes one at a time.
    server.sendBytes("\x09\x00....n:a\x09\x00....n:b\x09"s);
    EXPECT_EQ(nextReceived(), "n:a");
    EXPECT_EQ(nextReceived(), "n:b");
    for (const char byte : "\x00....n:c"s)
        server.sendBytes({&byte, 1});
    server.sendBytes(ScriptedServer::frame(largest) + ScriptedServer::frame(largest));
    EXPECT_EQ(nextReceived(), "n:c");
    EXPECT_EQ(nextReceived(), largest);
    EXPECT_EQ(nextReceived(), largest);
}

TEST_F(ConnectionTest, AnImpossibleLengthRenewsTheConnection) {
    connect();
    for (const std::string& length : {"\x05\x00"s, "\x31\x75"s}) {
        server.sendBytes(length + "noise");
        // No request is sent in between: the connection has to come back by itself.
        server.accept();
        server.sendReply("n:fresh");
        EXPECT_EQ(nextReceived(), "n:fresh");
    }
}

TEST_F(ConnectionTest, HalfAFrameDoesNotOutliveItsConnection) {
    connect();
    // The second header announces 0x40 = 64 bytes, but only 11 follow before the server hangs up.
    server.sendBytes("\x09\x00....n:a\x40\x00....n:cut"s);
    EXPECT_EQ(nextReceived(), "n:a");
    server.hangUp();
    ASSERT_TRUE(eventually([this] { return !connection.isConnected(); }));

    // Only a failed send shows that the stream is gone.
    ASSERT_TRUE(eventually([this] {
        // Queues nothing while a send is under way, so that each attempt is judged before the
        // next.
        if (connection.isSending())
            return false;
        if (!connection.isConnected())
            connection.inbox("n:lost", address());
        return connection.isConnected();
    }));
    server.accept();
    server.sendReply("n:fresh");
    EXPECT_EQ(nextReceived(), "n:fresh");
}

TEST_F(ConnectionTest, AFailedReadReconnectsAtOnce) {
    connect();
    server.reset();
    server.accept();
    connection.inbox("n:next", address());
    EXPECT_EQ(server.readRequest(), "n:next");
}

TEST_F(ConnectionTest, ABurstIsSpacedOut) {
    Connection paced(nothingMore, 20ms);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i)
        paced.inbox("n:burst", address());
    for (int i = 0; i < 4; ++i)
        server.readRequest();
    // Four requests have three gaps of 20 ms between them.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 60ms);
}

TEST_F(ConnectionTest, IgnoresTheEnvironmentsProxy) {
    setenv("all_proxy", "http://127.0.0.1:1", 1);
    // Emptied so that no exception for local addresses can hide the use of the proxy.
    setenv("no_proxy", "", 1);
    connect();
    unsetenv("all_proxy");
}

TEST_F(ConnectionTest, CanBeDestroyedAtOnceAndWhileTheServerDoesNotRead) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
        Connection unused(nothingMore, 0ms);
    {
        // 30 MB are more than the socket buffers take, so the sender is blocked when the
        // destructor runs; reading one request proves that sending has begun.
        Connection stuck(nothingMore, 0ms);
        for (int i = 0; i < 1000; ++i)
            stuck.inbox(std::string(30000, 'x'), address());
        server.readRequest();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
}

/// A port whose queue of connections is full, so that a further connect waits for its time-out.
class Unanswering {
public:
    Unanswering() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The port is still 0 here, so the system chooses a free one, which getsockname reads
        // back.
        if (bind(listener_, generic, size) != 0 || listen(listener_, 0) != 0 ||
            getsockname(listener_, generic, &size) != 0)
            throw std::runtime_error("cannot listen");
        port_ = ntohs(address.sin_port);
        for (int& waiting : waiting_) {
            waiting = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            // Returns before the handshake, which is all that is wanted: a place in the queue.
            static_cast<void>(connect(waiting, generic, size));
        }
    }
    ~Unanswering() {
        for (const int waiting : waiting_)
            close(waiting);
        close(listener_);
    }
    int port() const { return port_; }

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int waiting_[4]{};
    int port_ = 0;
};

TEST(ConnectionEnd, WaitsForAConnectUnderWayAndCutsItShort) {
    const Unanswering port;
    const auto start = std::chrono::steady_clock::now();
    {
        Connection connecting(nothingMore, 0ms);
        connecting.inbox("n:hello", {ScriptedServer::kHost, port.port()});
        std::this_thread::sleep_for(300ms);
        // Proves that the connect is still waiting, without which the time below would say
        // nothing.
        EXPECT_TRUE(connecting.isSending());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

}  // namespace
}  // namespace kvor

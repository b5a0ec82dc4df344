/*
 * Plays the server itself, so that a test decides which bytes a download is answered with and when
 * the connection ends. The fixture is also the download's delegate and keeps the body it is
 * handed. The transfer runs on a second thread while the test thread accepts, reads the request
 * and answers. Two further tests close the start screen during a stalled request and read
 * malformed account replies.
 */
#include <future>

#include "core/platform/PageAddresses.h"
#include "entry/account/WendaroServer.h"
#include "entry/start/StartLayer.h"
#include "entry/update/CurlHttp.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScriptedServer.h"

namespace kvor {
namespace {

class Transfers : public support::GameFixture, public CurlHttp::Delegate {
protected:
    void OnReceiveData(const std::string& bytes) override { received = bytes; }

    std::string address() const { return format("http://127.0.0.1:%d/page", site.port()); }

    bool downloadAnsweredWith(const std::string& response) {
        // Emptied first, so that a failed download cannot be mistaken for the one before it.
        received.reset();
        auto done = std::async(std::launch::async, [this] { return http->StartFile("file", address(), *this); });
        site.accept();
        // Reads up to the blank line that ends the request headers; the request has no body to
        // wait for.
        for (std::string request; !request.ends_with("\r\n\r\n");)
            request += site.readBytes(1);
        site.sendBytes(response);
        site.hangUp();
        // Waiting for the result also ends the other thread's use of received, so the test may
        // read it afterwards.
        return done.get();
    }

    support::ScriptedServer site;
    CurlHttp* http = CurlHttp::getInstance();
    std::optional<std::string> received;
};

TEST_F(Transfers, OnlyAWholeAnswerWithAGoodStatusIsDelivered) {
    http->expectBytes(16);
    EXPECT_TRUE(downloadAnsweredWith("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody"));
    EXPECT_EQ(received, "body");
    // The body's 4 bytes out of the 16 expected make 25 percent.
    EXPECT_EQ(game().downloadQueue.back().percent, 25);

    // Nine bytes are promised, but the server hangs up after four.
    EXPECT_FALSE(downloadAnsweredWith("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nbody"));
    EXPECT_FALSE(received);
    EXPECT_FALSE(downloadAnsweredWith("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nbody"));
    EXPECT_FALSE(received);
    EXPECT_FALSE(http->Start("file:///dev/null", *this));
}

TEST_F(Transfers, LeavingTheStartScreenEndsAStalledOne) {
    versionServerUrl = address();
    const Ref<StartLayer> start = showScreen(StartLayer::create());
    // One byte of the request proves that the transfer has begun; no answer follows, so it stays
    // open.
    site.readBytes(1);
    EXPECT_TRUE(start->isTransferring());

    closeScreen<StartLayer>();

    EXPECT_FALSE(start->isTransferring());
}

TEST(AccountReplies, MalformedMembersAreSkipped) {
    const std::map<std::string, WendaroServer::Values> cases{
        {R"({"result":1,"userid":"u7"})", {{"result", "1"}, {"userid", "u7"}}},
        {R"({"a",k:1,"b":","c":2,"c":3})", {{"b", ""}, {"c", "3"}}},
        {"", {}},
        {"1", {}},
    };
    for (const auto& [reply, values] : cases)
        EXPECT_EQ(WendaroServer::getData(reply), values) << reply;
}

}  // namespace
}  // namespace kvor

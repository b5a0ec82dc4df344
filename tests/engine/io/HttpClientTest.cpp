/*
 * Sends real requests to a small server on the loopback address, which runs on its own thread.
 * Responses are handed over while frames are stepped, so the tests step until the client is idle
 * and then check what arrived. The echo route returns the Sign header and the body, which shows
 * that both were sent.
 */
#include <httplib.h>

#include <thread>

#include "engine/io/HttpClient.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

class HttpClientTest : public support::Stage {
protected:
    HttpClientTest() {
        // Keeps these requests away from any proxy set in the environment.
        setenv("no_proxy", "127.0.0.1", 1);
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Sign") + ":" + request.body, "text/plain");
        });
        // Binding comes first because the system picks the free port that the address needs.
        site = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // Neither a request nor the destructor's stop() may come before the server is running.
        while (!server_.is_running())
            std::this_thread::yield();
    }
    // thread_ joins when it is destroyed, which would wait forever if the server were still
    // listening.
    ~HttpClientTest() override { server_.stop(); }

    static void awaitResponses() {
        while (http::isBusy())
            stepFrames(1);
    }
    static HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        http::send(std::move(request),
                   {nullptr, [&](const HttpResponse& response) { responses.push_back(response); }});
        // The callback must not run inside send(); it also refers to a local, so the wait below
        // has to finish before returning.
        EXPECT_TRUE(responses.empty());
        awaitResponses();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    std::string site;

private:
    httplib::Server server_;
    // Declared after the server so that it is destroyed, and joined, before it.
    std::jthread thread_;
};

TEST_F(HttpClientTest, PostsAndAnswersInALaterFrame) {
    const HttpResponse response = fetch({site + "/echo", HttpRequest::Method::Post, "a=1", {"Sign: s"}, "login"});
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.tag, "login");
    EXPECT_EQ(response.body, "s:a=1");
}

TEST_F(HttpClientTest, RefusalsAndLocalFilesAreFailures) {
    writeFile("secret", "text");
    // The server answers the first with 404. The second is refused although the file exists, and
    // has no HTTP status, hence 0.
    for (const auto& [url, status] : {std::pair{site + "/absent", 404}, {"file://" + scratchPath("secret"), 0}}) {
        const HttpResponse response = fetch({url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.status, status);
        EXPECT_NE(response.error, "");
    }
}

TEST_F(HttpClientTest, NeitherALostTargetNorACancelledRequestIsCalledBack) {
    // Nobody owns the target node, so it is already lost when the response comes.
    http::send({site}, {Node::create(), [] { ADD_FAILURE(); }});
    awaitResponses();

    // With no target to lose, only cancelAll() can keep this callback from running.
    http::send({site}, [] { ADD_FAILURE(); });
    http::cancelAll();
    EXPECT_FALSE(http::isBusy());
    stepFrames(1);
}

}  // namespace
}  // namespace engine

/*
 * Starts a server in a temporary folder of its own and signs players in to it. The options outlive
 * each server, so restartServer brings up a new one on the same data.
 */
#include "tests/localserver/ServerFixture.h"

#include <filesystem>

#include "tests/support/BuildPaths.h"

namespace localserver {

ServerFixture::ServerFixture() {
    std::string folder = std::filesystem::temp_directory_path() / "kvor-server-XXXXXX";
    // Counting from local midnight gives noon in whatever time zone the test runs.
    const Time noon = LocalTime(1'750'000'000).midnight + 12 * kHour;
    options = {.dataFolder = mkdtemp(folder.data()),
               .assetFolder = support::assetFolder(),
               .ports = {0, 0, 0},
               .clock = [noon] { return noon; },
               .seed = 1};
    restartServer();
}

ServerFixture::~ServerFixture() {
    server.reset();
    std::filesystem::remove_all(options.dataFolder);
}

void ServerFixture::restartServer() {
    // The old server must be gone before the new one is built, since both use the same folder.
    server.reset();
    server = std::make_unique<LocalServer>(options);
}

std::unique_ptr<WireClient> ServerFixture::signIn(const std::string& name) {
    // The insertion succeeds only for a name's first sign-in, so a later one keeps the player as
    // it is.
    if (known_.insert(name).second) {
        server->createPlayer(name, name);
        server->editPlayer(name, [](Player& player) {
            player.level = 12;
            player.guideIndex = kTutorialFinished;
        });
    }
    auto client = connect();
    EXPECT_EQ(client->signIn(name).text("userName"), name);
    return client;
}

std::unique_ptr<WireClient> ServerFixture::signInAgain(const std::string& name) {
    auto client = connect();
    EXPECT_EQ(client->ask("n:reSign,passWord:word,ran:2,account:" + name).text("result"), "0");
    return client;
}

}  // namespace localserver

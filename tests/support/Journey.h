#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/GlobalData.h"
#include "localserver/LocalServer.h"
#include "tests/support/Player.h"
#include "tests/support/WireClient.h"

namespace support {

/// What a journey's player has done before it starts: mission 1 won, the tutorial finished and every hint shown.
void pastTheBeginning(localserver::Player& recruit);

/// A test that plays the real application in a fresh profile, against a local server of its own that runs on
/// the same clock. Time stands still until whatever either side has sent has been handled, so a reply that
/// the server withholds simply never comes. Any logged error fails the test.
///
///     TEST_F(Journey, TheBackKeyAsksBeforeLeaving) {
///         signIn([](localserver::Player& me) { me.gold = 500; });
///         player.pressBack();
///         player.screenshot("exit-box");
///         player.tap(kvor::text(kvor::Text::Cancel));
///     }
class Journey : public testing::Test {
protected:
    using Seed = std::function<void(localserver::Player&)>;

    /// The own player's, as `server.player()` and the like want it.
    static constexpr auto kName = "Tester";

    Journey();
    void TearDown() override;

    /// Makes the own player, launches the game and logs in; see `createPlayer` and `logIn`.
    void signIn(const Seed& seed = {});
    /// Signs in with these cards besides the starting ones, after which `more` may seed the rest.
    void signInWithCards(const std::vector<int>& spareCards, const Seed& more = {});
    /// Quits, launches anew and logs in as the same player.
    void signInAgain();

    /// Makes the profile's player on the server: level 1 with the starting cards, and `pastTheBeginning`. Then
    /// `seed` may change any of that.
    void createPlayer(const Seed& seed = {});
    /// Taps the start button and returns when the loading screen has left, closing the announcements if they open.
    void logIn();
    /// Signs another player in, who is seeded like the own one and has a bare connection for a client.
    std::unique_ptr<WireClient> signInOther(const std::string& name, const Seed& seed = {});

    /// Makes a player on the server for the account, seeded like the own one.
    void enlist(const std::string& account, const std::string& name, const Seed& seed);

    Sandbox sandbox;
    localserver::LocalServer server;
    Player player{sandbox};

private:
    void exchangeMessages();

    std::time_t exchangedAt_ = 0;
    int messagesDelivered_ = 0;
};

}  // namespace support

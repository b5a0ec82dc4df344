/*
 * Runs the client against a local server in the same test, on shared virtual time. The server is
 * started first, the device is pointed at its ports, and a hook exchanges messages before time
 * passes. Accounts are created on the server before the client launches and logs in.
 */
#include "tests/support/Journey.h"

#include <iostream>

#include "desktop/Servers.h"
#include "server/Service.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/Lobby.h"

namespace support {
namespace {

constexpr int kEveryHint = 0x1FFFF;

localserver::Options serverOptions(const Sandbox& sandbox) {
    return {.dataFolder = sandbox.folder() + "server",
            .assetFolder = assetFolder(),
            .ports = {0, 0, 0},
            .clock = engine::now,
            .seed = 1};
}

}  // namespace

void pastTheBeginning(localserver::Player& recruit) {
    recruit.guideIndex = localserver::kTutorialFinished;
    recruit.guideMark = kEveryHint;
    recruit.campaign.latestMission = 2;
    recruit.campaign.stars[1] = 3;
}

Journey::Journey() : server(serverOptions(sandbox)) {
    desktop::useServers(player.device, desktop::kLoopback, server.ports());
    player.beforeTimePasses = [this] { exchangeMessages(); };
}

void Journey::TearDown() {
    // The report is made before quitting, while the player is still running.
    if (HasFailure())
        std::cout << player.failureReport() << '\n';
    player.quit();
}

void Journey::exchangeMessages() {
    kvor::Service& client = kvor::service();
    // The server's timers count whole seconds.
    if (std::exchange(exchangedAt_, engine::now()) != engine::now() || client.isBusy()) {
        client.synchronise();
        server.settle();
        client.stopAwaitingReplies();
    }
    // Compares the server's count of sent messages with the last one seen, and lets the client
    // catch up only if it has grown or otherwise changed.
    if (const int sent = server.messagesSent(); std::exchange(messagesDelivered_, sent) != sent)
        client.synchronise();
}

void Journey::signIn(const Seed& seed) {
    createPlayer(seed);
    signInAgain();
}

void Journey::signInWithCards(const std::vector<int>& spareCards, const Seed& more) {
    signIn([&](localserver::Player& me) {
        // The spare cards come first, so the further seed can still change or remove them.
        for (const int id : spareCards)
            me.addCard(id);
        if (more)
            more(me);
    });
}

void Journey::signInAgain() {
    player.relaunch();
    logIn();
}

void Journey::createPlayer(const Seed& seed) {
    // Uses the device's own user id as the account, so that the client's login meets this record.
    enlist(player.profile().identity().userId, kName, seed);
}

void Journey::enlist(const std::string& account, const std::string& name, const Seed& seed) {
    server.createPlayer(account, name);
    server.editPlayer(name, [&seed](localserver::Player& recruit) {
        // The common start comes before the seed, which may therefore override any of it.
        pastTheBeginning(recruit);
        if (seed)
            seed(recruit);
    });
}

void Journey::logIn() {
    support::logIn(player);
}

std::unique_ptr<WireClient> Journey::signInOther(const std::string& name, const Seed& seed) {
    // The name serves as the account too, which is why signing in with it alone is enough.
    enlist(name, name, seed);
    auto client = std::make_unique<WireClient>(server);
    client->signIn(name);
    return client;
}

}  // namespace support

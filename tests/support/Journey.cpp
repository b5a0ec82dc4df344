#include "tests/support/Journey.h"

#include <iostream>

#include "desktop/Servers.h"
#include "tests/support/BuildPaths.h"

namespace support {
namespace {

localserver::Options serverOptions(const Sandbox& sandbox) {
    return {.dataFolder = sandbox.folder() + "server",
            .assetFolder = assetFolder(),
            .ports = {0, 0, 0},
            .clock = [] { return engine::now(); },
            .seed = 1};
}

}  // namespace

Journey::Journey() : server(serverOptions(sandbox)) {
    desktop::useServers(player.device, desktop::kLoopback, server.ports());
    player.onClockTick = [this] { server.settle(); };
}

void Journey::TearDown() {
    if (HasFailure())
        std::cout << player.failureReport() << '\n';
    player.quit();
}

}  // namespace support

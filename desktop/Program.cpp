/*
 * Puts a whole session together and runs it: environment, assets, profile, password store,
 * servers, window and game, then the main loop until it returns. The objects live on the stack of
 * one function, so their order of declaration is also the order in which they depend on each
 * other. An exception at any step undoes the earlier ones and goes to the caller.
 */
#include "desktop/Program.h"

#include <SDL_misc.h>

#include <cstdio>

#include "desktop/MainLoop.h"
#include "desktop/RunningGame.h"
#include "desktop/SecretServiceStore.h"
#include "desktop/Servers.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Window.h"
#include "localserver/DataFolder.h"
#include "localserver/LocalServer.h"

namespace desktop {
namespace {

void printLogLine(engine::LogLevel level, const std::string& line) {
    std::fprintf(stderr, "%s%s\n", level == engine::LogLevel::Error ? "error: " : "", line.c_str());
}

std::string assetsBesideProgram() {
    // Follows the link to the real program, so the folder it is started from does not matter.
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets/";
}

}  // namespace

void play(const Options& options) {
    catchStopSignals();
    bypassProxyForLoopback();
    if (options.verbose)
        engine::setLogSink(printLogLine);
    const std::string assets = assetsBesideProgram();
    engine::files::setAssetFolder(assets);

    // These end in reverse order: the game first, and the profile's lock after its last write.
    const Profile profile(localserver::userFolder() / "profiles" / options.profile);
    SecretServiceStore credentials(options.profile);
    // Null also when another game's server already answers. Nothing calls it here; it is held only
    // to keep the server running.
    const auto localServer = options.server.empty() ? startLocalServer(assets) : nullptr;

    Device device = options.device;
    device.openPage = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
    // Fills in the device's payment page, so it has to come before the game receives the device.
    useServers(device, options.server.empty() ? kLoopback : options.server);

    engine::Window window({.title = "Kvor", .size = device.screen, .fullscreen = options.fullscreen});
    RunningGame game(profile, device, credentials);
    runMainLoop(window, game);
}

}  // namespace desktop

/*
 * Reads the options, starts the server and keeps it running until a stop signal arrives. The
 * server lives inside `serve`, so it is destroyed on return, before the process ends.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "localserver/DataFolder.h"
#include "localserver/LocalServer.h"

namespace {

// Threads started later inherit this mask, and `sigwait` needs its signals blocked beforehand.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int serve(const localserver::Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    const sigset_t stopSignals = blockStopSignals();
    const localserver::LocalServer server(options);
    const auto& ports = server.ports();
    std::cout << "Kvor's local server listens on " << options.address << ", ports " << ports.version << ", "
              << ports.pages << " and " << ports.game << "; its data is in " << options.dataFolder << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

}  // namespace

// The handler covers the whole body, so a failed start also ends with a message and a failure
// code.
int main(int argc, char** argv) try {
    localserver::Options options;
    options.dataFolder = localserver::defaultDataFolder();
    // The assets are looked for beside the executable, whatever the working directory:
    // /srv/app/run uses /srv/app/assets.
    options.assetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";

    CLI::App command("Kvor's server for local play. It is not made for untrusted networks.", "kvor-server");
    // The defaults must be set by now, because `capture_default_str` copies them into the help
    // text here.
    command.add_option("--data", options.dataFolder, "Folder of the database")->capture_default_str();
    command.add_option("--listen", options.address, "Address to listen on")->capture_default_str();
    CLI11_PARSE(command, argc, argv);
    return serve(options);
} catch (const std::exception& error) {
    std::cerr << "kvor-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}

/*
 * Redirects the engine's process-wide hooks, namely its folders, wall clock and log sink, to one
 * object for as long as that lives. The constructor installs them and record gathers what the game
 * logs. The destructor takes back the sink and the clock, then turns each error still held into a
 * test failure. Two sandboxes at a time would compete for the same hooks.
 */
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "core/platform/AndroidSDK.h"
#include "core/platform/SDKDataManager.h"
#include "engine/base/WallClock.h"
#include "engine/io/Files.h"
#include "tests/support/BuildPaths.h"

namespace support {
namespace {

std::string makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "kvor-test-XXXXXX";
    // mkdtemp puts a unique name in place of the X's, in the string itself.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot make " + path);
    return path + "/";
}

/// These outlive a game, and so would reach the next test of the same process.
void forgetPlatformState() {
    using kvor::AndroidSDK;
    using kvor::SDKDataManager;
    AndroidSDK::PlatformNum = AndroidSDK::kDefaultPlatform;
    AndroidSDK::isWIFI = AndroidSDK::is = AndroidSDK::isMusicOn = false;
    SDKDataManager::InitOK = false;
    SDKDataManager::priceList.clear();
}

}  // namespace

double Sandbox::startingTime() {
    std::tm noon{};
    noon.tm_year = 2024 - 1900;
    noon.tm_mon = 5 - 1;
    noon.tm_mday = 15;
    noon.tm_hour = 12;
    // Lets mktime work out whether daylight saving applies, so that it is noon in the machine's
    // local time.
    noon.tm_isdst = -1;
    return static_cast<double>(std::mktime(&noon));
}

Sandbox::Sandbox() : Sandbox(makeTemporaryFolder()) {
    // The constructor delegated to has just set this to false, for a folder that is not its own.
    ownsFolder_ = true;
}

Sandbox::Sandbox(std::string folder) : folder_(std::move(folder)), ownsFolder_(false), clock_(startingTime()) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    engine::files::setAssetFolder(assetFolder());
    engine::files::setWritableFolder(folder_);
    engine::files::setSearchFolders({});
    engine::setWallClock([this] { return clock_.load(); });
    formerSink_ =
        engine::setLogSink([this](engine::LogLevel level, const std::string& line) { record(level, line); });
    forgetPlatformState();
}

Sandbox::~Sandbox() {
    // Both hooks capture this, so they must go before the members do.
    engine::setLogSink(formerSink_);
    engine::setWallClock({});
    for (const std::string& error : errors_)
        ADD_FAILURE() << "The game logged an error: " << error;

    std::error_code ignored;
    if (ownsFolder_)
        std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> Sandbox::log() const {
    const std::lock_guard lock(logMutex_);
    return log_;
}

bool Sandbox::logged(const std::string& part) const {
    return std::ranges::any_of(log(),
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::vector<std::string> Sandbox::takeErrors() {
    const std::lock_guard lock(logMutex_);
    // The lines stay in log_, so logged still finds them.
    return std::exchange(errors_, {});
}

void Sandbox::record(engine::LogLevel level, const std::string& line) {
    if (std::getenv("KVOR_TEST_LOG"))
        std::cerr << line << '\n';
    const std::lock_guard lock(logMutex_);
    log_.push_back(line);
    // A line logged again is kept in log_ but reported as one failure.
    if (level == engine::LogLevel::Error && std::ranges::find(errors_, line) == errors_.end())
        errors_.push_back(line);
}

}  // namespace support

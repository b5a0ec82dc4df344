/*
 * Opens a player's folder, takes its lock and then reads or makes up the identity kept in it. The
 * order matters: as the lock comes first, two processes at a first launch cannot both make up an
 * identity. The lock lasts as long as the open file, which the profile owns. Any failure on the
 * way throws, so a profile that exists is locked and has its identity.
 */
#include "desktop/Profile.h"

#include <sys/file.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

#include "engine/io/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockFile = "lock";
constexpr const char* kIdentityFile = "identity";
constexpr std::size_t kIdDigits = 16;
constexpr std::size_t kSecretDigits = 32;

std::string randomHex(std::size_t length) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device source;
    std::string text(length, '0');
    // The 16 digits divide the source's range evenly, so each is equally likely.
    std::ranges::generate(text, [&] { return kDigits[source() % kDigits.size()]; });
    return text;
}

}  // namespace

bool Profile::isValidName(const std::string& name) {
    // The name becomes a folder, and without dots and slashes it cannot lead out of its parent.
    // The parameter is unsigned because `isalnum` is undefined for negative characters.
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !name.empty() && std::ranges::all_of(name, isAllowed);
}

Profile::Profile(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    fs::permissions(folder_, fs::perms::owner_all);
    lock();
    loadIdentity();
}

void Profile::lock() {
    // The system drops this kind of lock when the process ends, so a crash leaves none behind.
    const fs::path path = folder_ / kLockFile;
    // The "e" closes the file in programs started from here; otherwise a child could keep the lock
    // after the game has ended.
    lockFile_.reset(std::fopen(path.c_str(), "we"));
    if (lockFile_ && flock(fileno(lockFile_.get()), LOCK_EX | LOCK_NB) == 0)
        return;
    // `errno` comes from whichever call failed, the opening or the locking. Only this value means
    // that somebody else holds the lock.
    if (errno == EWOULDBLOCK)
        throw std::runtime_error("The profile \"" + folder_.filename().string() +
                                 "\" is in use by another Kvor. Close that one, or choose another with --profile.");
    throw std::system_error(errno, std::generic_category(), "Cannot lock " + path.string());
}

void Profile::loadIdentity() {
    const fs::path path = folder_ / kIdentityFile;
    if (fs::exists(path)) {
        // Making up another would lose the account for good.
        if (!(std::ifstream(path) >> identity_.deviceId >> identity_.userId >> identity_.secret))
            throw std::runtime_error("Cannot read " + path.string() + ". Restore it, or delete it to start anew.");
        return;
    }

    identity_ = {randomHex(kIdDigits), randomHex(kIdDigits), randomHex(kSecretDigits)};
    const std::string content = identity_.deviceId + "\n" + identity_.userId + "\n" + identity_.secret + "\n";
    if (!engine::files::writeAtomically(path, content))
        throw std::runtime_error("Cannot write " + path.string());
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace desktop

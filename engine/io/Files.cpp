/*
 * Finds, reads and writes files, with the configured folders shared between threads under one
 * mutex. A name is resolved by locate, which fullPath, exists and read all go through. Writing
 * does no such lookup: writeAtomically takes its path as given, fills a temporary file and renames
 * it over the target.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/base/Immortal.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

struct Folders {
    std::mutex mutex;
    std::string assets;
    std::string writable;
    std::vector<std::string> search;
};

Folders& folders() {
    return immortal<Folders>();
}

std::string withSlash(std::string folder) {
    // An empty folder stays empty; a slash would turn a relative name into one under the root.
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

bool isFile(const std::string& path) {
    // With an error code, a failed check counts as no file instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Nothing is remembered, so a file that was just downloaded is found at once.
std::optional<std::string> locate(const std::string& name) {
    if (name.starts_with('/'))
        return isFile(name) ? std::optional(name) : std::nullopt;

    const std::scoped_lock lock(folders().mutex);
    // Search folders are tried in order and the asset folder comes last, so a file in the former
    // hides an asset of the same name.
    for (const std::string& folder : folders().search) {
        if (isFile(folder + name))
            return folder + name;
    }
    if (isFile(folders().assets + name))
        return folders().assets + name;
    return std::nullopt;
}

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // A write may take less than asked: if 4 of 10 bytes go, the loop offers the other 6. An
        // interrupted call is repeated.
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool writeDurably(const std::string& path, std::string_view content) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0)
        return false;
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    const bool written = writeAll(descriptor, content) && ::fdatasync(descriptor) == 0;
    // The close stands first in the expression so that the descriptor is released even after a
    // failed write.
    return ::close(descriptor) == 0 && written;
}

}  // namespace

void setAssetFolder(std::string folder) {
    const std::scoped_lock lock(folders().mutex);
    folders().assets = withSlash(std::move(folder));
}

void setWritableFolder(std::string folder) {
    const std::scoped_lock lock(folders().mutex);
    folders().writable = withSlash(std::move(folder));
}

std::string writableFolder() {
    const std::scoped_lock lock(folders().mutex);
    return folders().writable;
}

void setSearchFolders(std::vector<std::string> searchFolders) {
    for (std::string& folder : searchFolders)
        folder = withSlash(std::move(folder));
    const std::scoped_lock lock(folders().mutex);
    folders().search = std::move(searchFolders);
}

std::string fullPath(const std::string& name) {
    return locate(name).value_or(name);
}

bool exists(const std::string& name) {
    return locate(name).has_value();
}

std::optional<std::string> read(const std::string& name) {
    const auto path = locate(name);
    if (!path)
        return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    // Opened at its end, so the position is the size; it is -1 if opening failed.
    const std::streamsize size = file.tellg();
    if (size < 0)
        return std::nullopt;
    std::string content(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(content.data(), size))
        return std::nullopt;
    return content;
}

bool writeAtomically(const std::string& path, std::string_view content) {
    static std::atomic<unsigned> serial;
    // The serial keeps simultaneous writes in this process apart, and sharing the target's folder
    // lets the rename stay within one file system.
    const std::string temporary = path + ".tmp" + std::to_string(serial++);

    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (writeDurably(temporary, content)) {
        fs::rename(temporary, path, error);
        if (!error)
            return true;
    }
    fs::remove(temporary, error);
    return false;
}

}  // namespace engine::files

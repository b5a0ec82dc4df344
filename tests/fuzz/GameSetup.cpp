/*
 * Sets the game up once per process, on the first call of prepareGame, and lets each input end by
 * collecting what it left unreferenced. Later calls find the static already initialised and do
 * nothing.
 */
#include "tests/fuzz/GameSetup.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/io/Files.h"
#include "tests/support/BuildPaths.h"

namespace fuzz {
namespace {

class ScratchFolder {
public:
    // mkdtemp replaces the six X in place, so path_ then holds the real name. The slash can only
    // follow afterwards, because the template must end in them.
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "kvor-fuzz-XXXXXX") {
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("Cannot make " + path_);
        path_ += '/';
    }
    // A copy's destructor would delete the folder under the original.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

void prepareGame() {
    static const bool prepared = [] {
        static const ScratchFolder folder;
        // The last argument, 0, keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::files::setAssetFolder(support::assetFolder());
        engine::files::setWritableFolder(folder.path());
        engine::files::setSearchFolders({});
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        kvor::game().loadSkillTable();
        return true;
    }();
    (void)prepared;
}

void endInput() {
    engine::collectUnreferenced();
}

}  // namespace fuzz

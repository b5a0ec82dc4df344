#include "engine/animation/ArmatureCache.h"

#include <algorithm>
#include <map>

#include "engine/animation/ArmatureData.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr const char* kIndexFile = "index.json";
constexpr std::size_t kFilesPerFrame = 4;

using Paths = std::map<std::string, std::string>;

/// A description as it was read, with the content it was read from.
struct Parsed {
    std::string content;
    std::shared_ptr<const ArmatureData> data;
};

struct Cache {
    std::map<std::string, std::shared_ptr<const ArmatureData>> dataByPath;  ///< Loaded.
    /// Every description read so far, loaded or not. A screen that loads its armatures each time it opens
    /// then pays for reading the files, and parses only those that have changed.
    std::map<std::string, Parsed> parsedByPath;
    Paths pathByName;  ///< Of every armature seen so far, loaded or not.
    bool indexRead = false;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

void readIndex() {
    if (std::exchange(cache().indexRead, true) || !files::exists(kIndexFile))
        return;
    try {
        cache().pathByName.merge(readJson(kIndexFile).value("armatures", Paths{}));
    } catch (const std::exception& error) {
        logError("Cannot load %s: %s", kIndexFile, error.what());
    }
}

std::shared_ptr<const ArmatureData> parsedAt(const std::string& path) {
    auto content = files::read(path);
    if (!content)
        throw std::runtime_error("no such file");
    Parsed& parsed = cache().parsedByPath[path];
    if (!parsed.data || parsed.content != *content) {
        auto data = std::make_shared<const ArmatureData>(ArmatureData::parse(*content));
        parsed = {std::move(*content), std::move(data)};
    }
    return parsed.data;
}

std::shared_ptr<const ArmatureData> dataAt(const std::string& path) {
    if (const auto found = cache().dataByPath.find(path); found != cache().dataByPath.end())
        return found->second;
    try {
        auto data = parsedAt(path);
        std::ranges::for_each(data->sheets, loadSheet);
        cache().pathByName[data->name] = path;
        return cache().dataByPath[path] = data;
    } catch (const std::exception& error) {
        logError("Cannot load the armature %s: %s", path.c_str(), error.what());
        return nullptr;
    }
}

// A few files a frame keep the loading screen moving, with no second thread near the textures.
void loadNextFrame(std::vector<std::string> paths, std::size_t done, Callback<float> onProgress) {
    director().post([paths = std::move(paths), done, onProgress = std::move(onProgress)]() mutable {
        for (const std::size_t end = std::min(done + kFilesPerFrame, paths.size()); done < end; ++done)
            loadArmature(paths[done]);
        if (done == paths.size()) {
            onProgress(1);
            return;
        }
        const float progress = static_cast<float>(done) / static_cast<float>(paths.size());
        loadNextFrame(std::move(paths), done, onProgress);
        onProgress(progress);
    });
}

}  // namespace

void loadArmature(const std::string& path) {
    dataAt(path);
}

void unloadArmature(const std::string& path) {
    if (const auto entry = cache().dataByPath.extract(path))
        std::ranges::for_each(entry.mapped()->sheets, unloadSheet);
}

void loadArmaturesAsync(std::vector<std::string> paths, Callback<float> onProgress) {
    loadNextFrame(std::move(paths), 0, std::move(onProgress));
}

bool armatureExists(const std::string& name) {
    readIndex();
    return cache().pathByName.contains(name);
}

int armatureFrameCount(const std::string& name) {
    const auto data = findArmature(name);
    return data && !data->movements.empty() ? data->movements.front().frames : 0;
}

std::shared_ptr<const ArmatureData> findArmature(const std::string& name) {
    return armatureExists(name) ? dataAt(std::string(cache().pathByName.at(name))) : nullptr;
}

void clearArmatureCache() {
    cache() = {};
}

}  // namespace engine

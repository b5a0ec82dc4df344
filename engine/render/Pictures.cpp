/*
 * Resolves a name to a picture by trying the loaded frames first, then the sheet that the frame
 * index gives for it, and last a picture file of that name. One cache holds textures by full path,
 * frames by name and frame names by sheet, so that unloading a sheet can find what it added. A
 * loaded frame holds a reference to its texture, which is how dropping unused textures can tell
 * what is still needed.
 */
#include "engine/render/Pictures.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/Sheet.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr const char* kIndexFile = "index.json";

using FrameIndex = std::unordered_map<std::string, std::string>;

struct CachedTexture {
    Ref<Texture> texture;
    std::filesystem::file_time_type modified;
};

struct PictureCache {
    std::unordered_map<std::string, CachedTexture> texturesByPath;
    std::unordered_map<std::string, Picture> frames;
    std::unordered_map<std::string, std::vector<std::string>> frameNamesBySheet;
    // Empty until the first lookup. A missing or unreadable index is kept as an empty one, so the
    // file is not tried again until all pictures are dropped.
    std::optional<FrameIndex> sheetsByFrame;
};

PictureCache& cache() {
    return immortal<PictureCache>();
}

// Known by place and time, so that a download which replaces or overrides a file takes effect.
Ref<Texture> findTexture(const std::string& name) {
    const std::string path = files::fullPath(name);
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error)
        return nullptr;
    CachedTexture& cached = cache().texturesByPath[path];
    // A picture that could not be measured is tried again at each call. Replacing the entry leaves
    // the old texture alive for whoever still holds it, loaded frames included.
    if (!cached.texture || cached.modified != modified) {
        const auto size = Image::measure(path);
        cached = {size ? make<Texture>(*size, path) : nullptr, modified};
    }
    return cached.texture;
}

FrameIndex readFrameIndex() {
    const auto text = files::read(kIndexFile);
    try {
        return text ? nlohmann::json::parse(*text).at("frames").get<FrameIndex>() : FrameIndex{};
    } catch (const nlohmann::json::exception& error) {
        logError("Cannot read %s: %s", kIndexFile, error.what());
        return {};
    }
}

const std::string* sheetOf(const std::string& frame) {
    auto& index = cache().sheetsByFrame;
    if (!index)
        index = readFrameIndex();
    const auto found = index->find(frame);
    return found == index->end() ? nullptr : &found->second;
}

Picture loadedFrame(const std::string& name) {
    const auto found = cache().frames.find(name);
    return found == cache().frames.end() ? Picture{} : found->second;
}

void readSheet(const std::string& path) {
    const auto sheet = Sheet::parse(files::read(path).value_or(""));
    if (!sheet) {
        logError("Missing or unreadable sheet %s", path.c_str());
        return;
    }
    // The picture lies beside the sheet: "ui/menu.plist" naming "menu.png" gives "ui/menu.png". No
    // frame is entered until the texture is found, so a failed read leaves the frames as they
    // were.
    const std::string textureName = std::filesystem::path(path).replace_filename(sheet->textureFile);
    const Ref<Texture> texture = findTexture(textureName);
    if (!texture) {
        logError("Missing or unreadable picture %s of the sheet %s", textureName.c_str(), path.c_str());
        return;
    }
    // Starts from an empty list, since a sheet may be read again while it is loaded.
    auto& names = cache().frameNamesBySheet[path] = {};
    for (const auto& [name, area] : sheet->frames) {
        cache().frames[name] = {texture, area};
        names.push_back(name);
    }
}

}  // namespace

void loadSheet(const std::string& path) {
    if (!cache().frameNamesBySheet.contains(path))
        readSheet(path);
}

void unloadSheet(const std::string& path) {
    if (const auto sheet = cache().frameNamesBySheet.extract(path)) {
        for (const std::string& name : sheet.mapped())
            cache().frames.erase(name);
    }
}

Picture findPicture(const std::string& name) {
    if (Picture frame = loadedFrame(name))
        return frame;
    if (const std::string* sheet = sheetOf(name)) {
        // Reads the sheet even if it counts as loaded, because the frame was not among its frames.
        // If it is still not there, a file of that name is tried.
        readSheet(*sheet);
        if (Picture frame = loadedFrame(name))
            return frame;
    }
    if (const Ref<Texture> texture = findTexture(name))
        return {texture, {{}, texture->size()}};
    logError("Missing or unreadable picture %s", name.c_str());
    return {};
}

bool pictureExists(const std::string& picture) {
    return cache().frames.contains(picture) || sheetOf(picture) || files::exists(picture);
}

Size pictureSize(const std::string& picture) {
    return findPicture(picture).size();
}

void uncachePicture(const std::string& file) {
    cache().texturesByPath.erase(files::fullPath(file));
}

void dropUnusedTextures() {
    std::erase_if(cache().texturesByPath, [](const auto& entry) {
        // A count of one is the cache's own reference.
        const Texture* texture = entry.second.texture;
        return !texture || texture->referenceCount() == 1;
    });
}

void dropAllPictures() {
    cache() = {};
}

}  // namespace engine

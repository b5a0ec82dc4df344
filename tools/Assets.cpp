/*
 * Compiles a source folder into pictures, fonts, animations, sounds, texts and tables, gathering
 * the faults in one Problems object on the way. The order of the steps follows their needs: the
 * tables contribute pictures, the picture script supplies the palette for fonts and animations,
 * and animations refer to compiled pictures. What the tables refer to is looked up last, when the
 * lists are complete.
 */
#include "tools/Assets.h"

#include <algorithm>

#include "tools/animations/AnimationCompiler.h"
#include "tools/pictures/PictureCompiler.h"
#include "tools/sounds/SoundCompiler.h"

namespace packer {
namespace {

template <class Asset>
void requireAmong(const std::vector<Asset>& assets, const std::string& name, const std::string& kind) {
    if (std::ranges::find(assets, name, &Asset::name) == assets.end())
        throw std::runtime_error("unknown " + kind + " '" + name + "'");
}

void requireDefined(const AssetUse& use, const Assets& assets) {
    switch (use.kind) {
        case AssetUse::Kind::Picture: return requireAmong(assets.pictures, use.name, "picture");
        case AssetUse::Kind::Animation: return requireAmong(assets.animations, use.name, "animation");
        case AssetUse::Kind::Sound: return requireAmong(assets.sounds, use.name, "sound");
    }
}

}  // namespace

Assets::Assets(std::filesystem::path sourceFolder, const ArtSupplies& supplies) : folder(std::move(sourceFolder)) {
    Problems problems;
    // A folder without tables is accepted; tables then stays empty and contributes no pictures or
    // uses.
    if (std::filesystem::exists(folder / "tables"))
        problems.attempt([this] { tables = compileTables(folder / "tables"); });
    Script art = Script::load(folder, ".pictures", problems);
    art.add(tables.pictures, problems);
    pictures = compilePictures(art, supplies, problems);
    for (const std::string& name : art.sheets)
        sheets.insert(sheetPath(name));
    for (const Statement& statement : Script::load(folder, ".fonts", problems).statements)
        problems.attempt(statement.where, [&] { fonts.emplace_back(statement, art.palette, supplies); });
    animations = compileAnimations(Script::load(folder, ".animations", problems), art.palette, pictures, problems);
    sounds = compileSounds(Script::load(folder, ".sounds", problems), problems);
    for (const auto& path : findSources(folder, ".texts"))
        texts.add(readLines(path), problems);
    for (const AssetUse& use : tables.uses)
        problems.attempt(use.where, [&] { requireDefined(use, *this); });
    problems.throwIfAny();
}

// Must run before packing, because the makers there keep references to pictures, which erase_if
// moves. The sheet names stay, so a sheet that held nothing but samples is still written, without
// frames.
void Assets::dropSamples() {
    // Compares the file name without its extension, so "samples.pictures" and "samples.animations"
    // both match.
    const auto isSample = [](const auto& asset) {
        return std::filesystem::path(asset.where.file).stem() == "samples";
    };
    std::erase_if(pictures, isSample);
    std::erase_if(animations, isSample);
}

}  // namespace packer

#include "tools/Assets.h"

#include "tools/animations/AnimationCompiler.h"
#include "tools/pictures/PictureCompiler.h"
#include "tools/sounds/SoundCompiler.h"

namespace packer {

Assets::Assets(std::filesystem::path sourceFolder, const ArtSupplies& supplies) : folder(std::move(sourceFolder)) {
    Problems problems;
    const Script art = Script::load(folder, ".pictures", problems);
    pictures = compilePictures(art, supplies, problems);
    for (const std::string& name : art.sheets)
        sheets.insert(sheetPath(name));
    for (const Statement& statement : Script::load(folder, ".fonts", problems).statements)
        problems.attempt(statement.where, [&] { fonts.emplace_back(statement, art.palette, supplies); });
    animations = compileAnimations(Script::load(folder, ".animations", problems), art.palette, pictures, problems);
    sounds = compileSounds(Script::load(folder, ".sounds", problems), problems);
    for (const auto& path : findSources(folder, ".texts"))
        texts.add(readLines(path), problems);
    problems.throwIfAny();
}

void Assets::dropSamples() {
    const auto isSample = [](const auto& asset) { return std::filesystem::path(asset.where.file).stem() == "samples"; };
    std::erase_if(pictures, isSample);
    std::erase_if(animations, isSample);
}

}  // namespace packer

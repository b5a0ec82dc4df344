#pragma once

#include <filesystem>
#include <set>

#include "tools/animations/Animation.h"
#include "tools/pictures/BitmapFont.h"
#include "tools/sounds/Sound.h"
#include "tools/tables/TableCompiler.h"
#include "tools/texts/NumberedTexts.h"

namespace packer {

/// Everything that the sources of a folder describe, checked but not yet drawn or synthesised.
struct Assets {
    std::filesystem::path folder;
    std::vector<Picture> pictures;
    /// The path of every sheet, without extension; a sheet may be empty.
    std::set<std::string> sheets;
    std::vector<BitmapFont> fonts;
    std::vector<Animation> animations;
    std::vector<Sound> sounds;
    NumberedTexts texts;
    CompiledTables tables;

    /// Throws one error that lists all faults in the sources.
    Assets(std::filesystem::path sourceFolder, const ArtSupplies& supplies);

    /// Forgets what the sources named "samples" define, which is only there to be looked at.
    void dropSamples();
};

}  // namespace packer

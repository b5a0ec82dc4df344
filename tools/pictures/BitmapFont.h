#pragma once

#include "tools/pictures/Atlas.h"
#include "tools/pictures/BasicLayers.h"
#include "tools/source/Script.h"

namespace packer {

/// A font of ready-drawn characters, made from one line of source.
class BitmapFont {
public:
    BitmapFont(const Statement& statement, const Values& palette, const ArtSupplies& supplies);

    const std::string& path() const { return path_; }
    std::string texturePath() const;
    const std::vector<Picture>& glyphs() const { return glyphs_; }

    /// The font file, in the BMFont text format.
    std::string description(const Atlas& atlas) const;

private:
    std::string path_;
    int size_ = 0;
    int padding_ = 0;
    int overlap_ = 0;
    std::u32string characters_;
    std::vector<Picture> glyphs_;
};

}  // namespace packer

#pragma once

#include <vector>

#include "tools/pictures/Image.h"

namespace packer {

/// Pictures drawn side by side into one texture, their edges extruded so that filtering never mixes neighbours.
struct Atlas {
    struct Corner {
        int x = 0;
        int y = 0;
    };

    Image texture;
    /// The top left corner of each picture.
    std::vector<Corner> corners;

    explicit Atlas(const std::vector<Picture>& pictures);
};

/// The property list of a sheet whose texture is the file of this name.
std::string sheetDescription(const std::string& textureName, const std::vector<Picture>& frames,
                             const Atlas& atlas);

}  // namespace packer

#pragma once

#include "tools/pictures/BasicLayers.h"
#include "tools/pictures/Picture.h"
#include "tools/source/Script.h"

namespace packer {

/// The path, without extension, of the sheet that `@sheet` names.
std::string sheetPath(const std::string& name);

/// Every picture of the script, one for each name, in source order.
std::vector<Picture> compilePictures(const Script& script, const ArtSupplies& supplies, Problems& problems);

}  // namespace packer

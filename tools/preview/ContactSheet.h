#pragma once

#include <string>
#include <vector>

#include "tools/Assets.h"
#include "tools/pictures/Image.h"

namespace packer {

/// Pages of the pictures, fonts and animations whose name or source path contains one of the words; of all if
/// there are no words.
std::vector<Image> contactSheets(const Assets& assets, const std::vector<std::string>& words);

std::vector<Image> iconSheets(const IconSet& icons, const std::vector<std::string>& names);

}  // namespace packer

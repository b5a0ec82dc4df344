#pragma once

#include "tools/animations/Animation.h"
#include "tools/pictures/Picture.h"
#include "tools/source/Script.h"

namespace packer {

/// Every animation of the script, with its effects unfolded into tracks of the given pictures.
std::vector<Animation> compileAnimations(const Script& script, const Values& palette,
                                         const std::vector<Picture>& pictures, Problems& problems);

}  // namespace packer

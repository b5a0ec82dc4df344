#pragma once

#include "tools/sounds/Sound.h"
#include "tools/source/Script.h"

namespace packer {

/// Every sound of the script, with its templates and notes unfolded into voices.
std::vector<Sound> compileSounds(const Script& script, Problems& problems);

}  // namespace packer

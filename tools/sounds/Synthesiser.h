#pragma once

#include <string>
#include <vector>

#include "tools/sounds/Sound.h"

namespace packer {

constexpr int kSampleRate = 44100;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

Samples synthesise(const Sound& sound);
std::string encodeMp3(const Samples& samples);

}  // namespace packer

#pragma once

#include <functional>

#include "tools/animations/Animation.h"
#include "tools/pictures/Image.h"

namespace packer {

using ImageFinder = std::function<const Image&(const std::string& picture)>;

/// Stills of a movement at even intervals, side by side.
Image filmStrip(const Animation& animation, const Movement& movement, const ImageFinder& findImage);

}  // namespace packer

#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

/// A sprite drawn in shades of grey, for what is locked or not reached yet.
class GraySprite : public Sprite {
public:
    /// From a sheet's frame or a picture file.
    static Ref<GraySprite> create(const std::string& picture);
};

}  // namespace kvor

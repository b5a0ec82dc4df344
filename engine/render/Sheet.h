#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// What a ".plist" file says: the name of a picture beside it, and the frames in that picture.
struct Sheet {
    std::string textureFile;
    std::map<std::string, Rect> frames;

    /// Nothing when the document is malformed.
    static std::optional<Sheet> parse(std::string_view document);
};

}  // namespace engine

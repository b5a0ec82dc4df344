#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture;

/// A part of a texture, which it keeps alive. An empty picture has no size and draws nothing.
struct Picture {
    Ref<Texture> texture;
    Rect area;  ///< In pixels from the texture's top-left corner.

    explicit operator bool() const { return texture.get() != nullptr; }
    Size size() const { return area.size; }
    /// `rect` is measured from this picture's top-left corner.
    Picture part(Rect rect) const { return {texture, {area.origin + rect.origin, rect.size}}; }
};

/// The sheet frame or the file of this name. A missing or unreadable one is logged and comes back empty.
Picture findPicture(const std::string& name);

}  // namespace engine

#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. A picture's name is that of a sheet's frame ("1c008.png") or
/// the path of a file ("artresource/UI/Tips.png"). A missing picture is logged and leaves the sprite empty.
class Sprite : public Node {
public:
    static Ref<Sprite> create();
    static Ref<Sprite> create(const std::string& picture);
    Sprite();

    /// Also takes the picture's size.
    void setPicture(const std::string& picture);
    const std::string& picture() const;
    /// Shows only this part of the picture, measured from its top-left corner.
    void setVisibleRect(Rect rect);
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    void setBlend(Blend blend);
    void setGrey(bool grey);
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/render/Picture.h"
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
    const std::string& picture() const { return name_; }
    /// Shows only this part of the picture, measured from its top-left corner.
    void setVisibleRect(Rect rect);
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    void setBlend(Blend blend) { blend_ = blend; }
    void setGrey(bool grey) { grey_ = grey; }

protected:
    void draw(Renderer& renderer) override;

private:
    std::string name_;
    Picture shown_;
    Point pictureCorner_;  ///< Of the whole picture, in its texture.
    Blend blend_ = Blend::Normal;
    bool flipX_ = false;
    bool flipY_ = false;
    bool grey_ = false;
};

}  // namespace engine

/*
 * Draws one picture, or a cropped part of it, with optional mirroring.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Ref<Sprite> Sprite::create() {
    return make<Sprite>();
}

Ref<Sprite> Sprite::create(const std::string& picture) {
    auto sprite = create();
    sprite->setPicture(picture);
    return sprite;
}

Sprite::Sprite() {
    Node::setAnchor(Anchor::Centre);
}

void Sprite::setPicture(const std::string& picture) {
    name_ = picture;
    shown_ = findPicture(picture);
    // Kept apart from shown_.area so that each visible rect counts from the whole picture, not
    // from the former crop.
    pictureCorner_ = shown_.area.origin;
    setContentSize(shown_.size());
}

void Sprite::setVisibleRect(Rect rect) {
    shown_.area = {pictureCorner_ + rect.origin, rect.size};
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer) {
    const auto [width, height] = shown_.size();
    // A flip starts at the far edge with a negative size, so the same area is covered in mirror
    // image.
    const Rect rect{flipX_ ? width : 0, flipY_ ? height : 0, flipX_ ? -width : width, flipY_ ? -height : height};
    renderer.drawPicture(shown_, rect, {.blend = blend_, .grey = grey_});
}

}  // namespace engine

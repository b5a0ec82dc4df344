/*
 * Creates sprites that are switched to grey as soon as they have their picture.
 */
#include "core/widgets/GraySprite.h"

namespace kvor {

Ref<GraySprite> GraySprite::create(const std::string& picture) {
    auto sprite = make<GraySprite>();
    sprite->setPicture(picture);
    sprite->setGrey(true);
    return sprite;
}

}  // namespace kvor

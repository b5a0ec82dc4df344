/*
 * Puts off decoding and uploading a picture until it is bound, and does both again for a new
 * device once the old one is gone. The weak reference to the device tells whether the handle still
 * means anything. Patches are kept after uploading so that they can be replayed on the next
 * device.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

Texture::Texture(Size size, std::string path) : size_(size), path_(std::move(path)) {}

Texture::~Texture() {
    if (const auto device = device_.lock())
        device->deleteTexture(handle_);
}

Texture& Texture::halved() {
    if (path_.empty())
        return *this;
    if (!halved_) {
        // An odd side gains a pixel, which texture coordinates must allow for.
        const auto step = static_cast<float>(2 << halvings_);
        // The size stays in pixels of the full picture: a width of 101 becomes 102 for 51 stored
        // pixels, and at the next halving 104 for 26.
        halved_ = make<Texture>(Size{std::ceil(size_.width / step), std::ceil(size_.height / step)} * step, path_);
        halved_->halvings_ = halvings_ + 1;
    }
    return *halved_;
}

void Texture::patch(int x, int y, Image pixels) {
    patches_.push_back({x, y, std::move(pixels)});
}

Image Texture::decode() const {
    if (path_.empty())
        return {static_cast<int>(size_.width), static_cast<int>(size_.height)};
    auto image = Image::load(path_);
    if (!image) {
        logError("Cannot decode the picture %s", path_.c_str());
        return {1, 1};
    }
    // Premultiplying first keeps the colour of fully transparent pixels out of the smaller
    // picture.
    image->premultiplyAlpha();
    for (int i = 0; i < halvings_; ++i)
        image = image->halved();
    return std::move(*image);
}

void Texture::bind(GraphicsDevice& device) {
    if (device_.expired()) {
        Image image = decode();
        opaque_ = image.isOpaque();
        handle_ = device.createTexture(std::move(image));
        device_ = device.weak_from_this();
        uploadedPatches_ = 0;
    }
    // Patches go to whichever texture is bound, so binding comes first.
    device.bindTexture(handle_);
    for (; uploadedPatches_ < patches_.size(); ++uploadedPatches_) {
        const Patch& patch = patches_[uploadedPatches_];
        device.patchBoundTexture(patch.x, patch.y, patch.pixels);
    }
}

}  // namespace engine

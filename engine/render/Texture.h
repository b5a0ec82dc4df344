#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class GraphicsDevice;

/// Pixels for the graphics device. It knows its size at once, and is decoded and uploaded when first drawn.
class Texture : public RefCounted {
public:
    /// Without a path the texture starts transparent and is filled by `patch`.
    explicit Texture(Size size, std::string path = {});
    ~Texture() override;

    Size size() const { return size_; }
    /// False until the pixels have been seen.
    bool isKnownOpaque() const { return opaque_; }
    /// The same picture with half the pixels each way, for drawing it small without shimmer.
    Texture& halved();

    /// Replaces the pixels from this top-left corner on; their alpha is premultiplied.
    void patch(int x, int y, Image pixels);
    /// Makes this the device's current texture, uploading whatever the device lacks.
    void bind(GraphicsDevice& device);

private:
    struct Patch {
        int x;
        int y;
        Image pixels;
    };

    Image decode() const;

    Size size_;
    std::string path_;
    int halvings_ = 0;
    bool opaque_ = false;
    Ref<Texture> halved_;
    std::vector<Patch> patches_;
    std::size_t uploadedPatches_ = 0;
    std::weak_ptr<GraphicsDevice> device_;
    unsigned handle_ = 0;
};

}  // namespace engine

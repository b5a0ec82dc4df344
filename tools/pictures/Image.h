#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/pictures/Picture.h"

struct _cairo;

namespace packer {

/// A pixel with premultiplied alpha, in cairo's order on a little-endian machine.
struct Pixel {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t alpha = 0;
};

/// Pixels in rows from the top.
class Image {
public:
    using Canvas = std::unique_ptr<_cairo, void (*)(_cairo*)>;

    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    static Image render(const Picture& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    /// A cairo context that draws into this image, which must outlive it.
    Canvas canvas();
    /// Multiplies the colour channels, each by a factor from 0 to 1.
    void tint(double red, double green, double blue);
    /// Copies another image to (left, top) and repeats its edge pixels `border` times around it.
    void paste(const Image& source, int left, int top, int border);

    /// A PNG file with straight alpha.
    std::string png() const;

private:
    void turnGrey();

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace packer

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top-left corner.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Both yield nothing for a file that is missing or no picture. A PNG's size is read from its header.
    static std::optional<Image> load(const std::string& path);
    static std::optional<Size> measure(const std::string& path);
    [[nodiscard]] bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    bool isOpaque() const;
    void premultiplyAlpha();
    void flipVertically();
    /// Half as wide and high, each pixel the mean of four.
    Image halved() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine

/*
 * Loads, measures, saves and reworks pictures held as tightly packed RGBA pixels. Loading goes
 * through SDL_image and brings every format into one byte order; measure() avoids decoding when a
 * PNG header gives the size. Premultiplying and flipping work in place, while halved() makes a new
 * image.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t kMaxSide = 16384;

std::optional<Size> readPngSize(const std::string& path) {
    // The explicit length keeps the zero bytes inside the literal from ending it early. A file too
    // short for the header fails the stream and counts as no PNG.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    std::string start(kStart.size(), '\0');
    std::array<std::uint32_t, 2> sides{};
    std::ifstream file(path, std::ios::binary);
    file.read(start.data(), std::ssize(start)).read(reinterpret_cast<char*>(sides.data()), sizeof sides);
    if (!file || start != kStart)
        return std::nullopt;
    return Size{SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])};
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::load(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    Image image(surface->w, surface->h);
    const auto* rows = static_cast<const Pixel*>(surface->pixels);
    // Copied row by row because SDL may pad the rows: pitch is the full length of one in bytes.
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(rows + y * (surface->pitch / sizeof(Pixel)), surface->w, &image.at(0, y));
    return image;
}

std::optional<Size> Image::measure(const std::string& path) {
    if (const auto size = readPngSize(path)) {
        const auto [shorter, longer] = std::minmax(size->width, size->height);
        // A PNG with a side of 0 or above 16384 yields nothing and is not decoded either.
        return shorter >= 1 && longer <= kMaxSide ? size : std::nullopt;
    }
    if (const auto image = load(path))
        return Size{image->width(), image->height()};
    return std::nullopt;
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixels rather than copying them, so it must not outlive the image.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(data()), width_, height_, 32,
                                           width_ * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

void Image::premultiplyAlpha() {
    for (Pixel& pixel : pixels_) {
        // Adding 127 rounds to the nearest: channel 5 at alpha 200 gives (1000 + 127) / 255 = 4,
        // where plain division gives 3. A second call would darken the picture again.
        const auto weigh = [alpha = pixel.a](int channel) {
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        if (pixel.a != 255)
            pixel = {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
    }
}

void Image::flipVertically() {
    // The middle row of an odd height stays: of 5 rows, 0 and 1 trade places with 4 and 3.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(&at(0, y), &at(0, y) + width_, &at(0, height_ - 1 - y));
}

Image Image::halved() const {
    // Odd sides round up, and their last column or row is counted twice: 5 by 3 gives 3 by 2, and
    // 1 by 1 stays as it is.
    Image half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < height_; y += 2) {
        const int below = std::min(y + 1, height_ - 1);
        for (int x = 0; x < width_; x += 2) {
            const int right = std::min(x + 1, width_ - 1);
            const Pixel a = at(x, y), b = at(right, y), c = at(x, below), d = at(right, below);
            const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
            half.at(x / 2, y / 2) = {mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g),
                                     mean(a.b + b.b + c.b + d.b), mean(a.a + b.a + c.a + d.a)};
        }
    }
    return half;
}

}  // namespace engine

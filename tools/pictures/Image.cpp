/*
 * Draws SVG pictures into pixels and encodes them as PNG. Rendering goes through a cairo context
 * that writes straight into the pixel vector, and the colours are then changed for a pressed or
 * disabled state. Colours stay premultiplied by alpha through drawing, tinting and pasting; png()
 * divides alpha out in a copy, because PNG stores straight colours.
 */
#include "tools/pictures/Image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <bit>

namespace packer {
namespace {

// cairo's ARGB32 is a native 32-bit word, so blue comes first in memory only on a little-endian
// machine, and the stride of width * 4 needs pixels without padding.
static_assert(std::endian::native == std::endian::little && sizeof(Pixel) == 4);

constexpr double kPressedBrightness = 0.74;
constexpr double kDisabledBrightness = 0.82;

void drawSvg(const Picture& picture, cairo_t* canvas) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, 1.0 * picture.width, 1.0 * picture.height};
    if (document && rsvg_handle_render_document(document.get(), canvas, &viewport, &error))
        return;
    const std::unique_ptr<GError, void (*)(GError*)> failure(error, g_error_free);
    throw SourceError(picture.where, "bad SVG in '" + picture.name + "': " + (failure ? failure->message : ""));
}

Pixel withStraightAlpha(Pixel pixel) {
    if (pixel.alpha == 0 || pixel.alpha == 255)
        return pixel;
    // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
    // cap covers a channel that exceeds its alpha.
    for (uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
        *channel = std::min((*channel * 255 + pixel.alpha / 2) / pixel.alpha, 255);
    return pixel;
}

}  // namespace

Image Image::render(const Picture& picture) {
    Image image(picture.width, picture.height);
    drawSvg(picture, image.canvas().get());
    if (picture.state == State::Pressed)
        image.tint(kPressedBrightness, kPressedBrightness, kPressedBrightness);
    else if (picture.state == State::Disabled)
        image.turnGrey();
    return image;
}

Image::Canvas Image::canvas() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface, so dropping this one lets the surface go
    // when the context does.
    cairo_surface_destroy(surface);
    return canvas;
}

void Image::tint(double red, double green, double blue) {
    for (Pixel& pixel : pixels_) {
        // Factors up to 1 keep a channel within its alpha, as premultiplied colour requires. The
        // product is cut, not rounded: 255 * 0.74 becomes 188.
        pixel.red *= red;
        pixel.green *= green;
        pixel.blue *= blue;
    }
}

void Image::turnGrey() {
    for (Pixel& pixel : pixels_) {
        const double grey = 0.299 * pixel.red + 0.587 * pixel.green + 0.114 * pixel.blue;
        pixel.red = pixel.green = pixel.blue = static_cast<uint8_t>(grey * kDisabledBrightness);
    }
}

void Image::paste(const Image& source, int left, int top, int border) {
    // The loops run past the source by the border, and clamping repeats its edge: with a width of
    // 10 and a border of 2, x = -2 reads column 0 and x = 11 reads column 9. The target needs room
    // for the border, since at() checks no bounds.
    for (int y = -border; y < source.height_ + border; ++y) {
        for (int x = -border; x < source.width_ + border; ++x)
            at(left + x, top + y) =
                source.at(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
    }
}

std::string Image::png() const {
    std::vector<Pixel> straight(pixels_.size());
    std::ranges::transform(pixels_, straight.begin(), withStraightAlpha);

    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = width_;
    header.height = height_;
    header.format = PNG_FORMAT_BGRA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the buffer; the encoder replaces it with the real length, to
    // which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, straight.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG file: ") + header.message);
    file.resize(size);
    return file;
}

}  // namespace packer

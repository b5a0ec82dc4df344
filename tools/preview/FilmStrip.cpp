/*
 * Draws a movement as six small stills in a row. For each still, filmStrip puts the origin at the
 * centre and draws the tracks in order, later ones on top. drawTrack asks valueAt for each
 * property at the still's frame, and valueAt interpolates between the keys that name that
 * property, shaped by eased.
 */
#include "tools/preview/FilmStrip.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace packer {
namespace {

constexpr int kStills = 6;
constexpr double kLargestStill = 125;

// Maps a share of the way from 0 to 1. Halfway, "in" gives 0.25, "out" 0.75 and "inout" 0.5;
// "step" stays at 0 until the next key takes over.
double eased(const std::string& ease, double share) {
    if (ease == "in")
        return share * share;
    if (ease == "out")
        return share * (2 - share);
    if (ease == "inout")
        return share * share * (3 - 2 * share);
    return ease == "step" ? 0 : share;
}

/// `read` yields a property of a key, or nothing if the key does not name it.
template <class Read>
double valueAt(const Track& track, double frame, double fallback, Read read) {
    // The last key up to this frame that names the property. Keys must be in ascending order of
    // frames.
    const Key* before = nullptr;
    for (const Key& key : track.keys) {
        if (!read(key))
            continue;
        if (key.frame > frame && !before)
            return *read(key);
        // The later key's ease applies. With 0 at frame 10 and 100 at frame 20, eased "in", frame
        // 15 gives 25. The divisor is above zero, as the earlier key is not past the frame and
        // this one is.
        if (key.frame > frame)
            return std::lerp(*read(*before), *read(key),
                             eased(key.ease, (frame - before->frame) / (key.frame - before->frame)));
        before = &key;
    }
    return before ? *read(*before) : fallback;
}

void drawTrack(cairo_t* canvas, const Track& track, double frame, const ImageFinder& findImage) {
    // A track with several keys shows only between its first and last; one with a single key shows
    // throughout.
    if (track.keys.size() > 1 && (frame < track.keys.front().frame || frame > track.keys.back().frame))
        return;
    const auto number = [&](const std::string& name, double fallback) {
        return valueAt(track, frame, fallback, [&](const Key& key) {
            return key.numbers.contains(name) ? std::optional(key.numbers.at(name)) : std::nullopt;
        });
    };
    const auto channel = [&](size_t index) {
        return valueAt(track, frame, 1, [&](const Key& key) {
            return key.color ? std::optional(key.color->channels[index] / 255.0) : std::nullopt;
        });
    };
    // A scale of zero cannot be inverted and would put the cairo context into an error state,
    // which stops all later drawing on it.
    if (std::abs(number("scaleX", 1) * number("scaleY", 1)) < 1e-5)
        return;
    std::string picture = track.picture;
    for (const Key& key : track.keys) {
        if (key.frame <= frame && !key.picture.empty())
            picture = key.picture;
    }
    // A copy, because tinting would otherwise change the image that the finder hands out again.
    Image image = findImage(picture);
    image.tint(channel(0), channel(1), channel(2));
    const Image::Canvas source = image.canvas();

    cairo_save(canvas);
    // The calls act on the image in reverse: it is scaled, then rotated, then moved. The sign
    // flips because y runs upwards in the tracks.
    cairo_translate(canvas, number("x", 0), -number("y", 0));
    cairo_rotate(canvas, number("rotation", 0) * std::numbers::pi / 180);
    cairo_scale(canvas, number("scaleX", 1), number("scaleY", 1));
    cairo_set_operator(canvas, track.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    // The anchor is a share of the size, counted from the bottom left: (0.5, 0.5) puts a 40 by 20
    // image at (-20, -10).
    cairo_set_source_surface(canvas, cairo_get_target(source.get()), -track.anchor[0] * image.width(),
                             (track.anchor[1] - 1) * image.height());
    cairo_paint_with_alpha(canvas, number("opacity", 255) / 255);
    cairo_restore(canvas);
}

}  // namespace

Image filmStrip(const Animation& animation, const Movement& movement, const ImageFinder& findImage) {
    const auto [fullWidth, fullHeight] = animation.size;
    const double scale = kLargestStill / std::max({fullWidth, fullHeight, kLargestStill});
    const int width = std::max(static_cast<int>(fullWidth * scale), 1);
    const int height = std::max(static_cast<int>(fullHeight * scale), 1);
    // The extra column after each still remains transparent and separates it from the next.
    Image strip((width + 1) * kStills, height);
    for (int i = 0; i < kStills; ++i) {
        Image still(width, height);
        const Image::Canvas canvas = still.canvas();
        cairo_set_source_rgb(canvas.get(), 0.13, 0.16, 0.15);
        cairo_paint(canvas.get());
        cairo_translate(canvas.get(), width / 2.0, height / 2.0);
        cairo_scale(canvas.get(), scale, scale);
        for (const Track& track : movement.tracks)
            drawTrack(canvas.get(), track, movement.frames * (i + 0.5) / kStills, findImage);
        strip.paste(still, i * (width + 1), 0, 0);
    }
    return strip;
}

}  // namespace packer

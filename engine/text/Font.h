#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// A glyph's white, premultiplied pixels, and where their top-left corner lies from the pen on the baseline.
struct GlyphImage {
    Image pixels;
    int left = 0;
    int top = 0;
};

/// A Latin typeface backed by one for the scripts it lacks. Its measures are in ems and hold at any size.
class Font {
public:
    static constexpr float kLineHeight = 1.172f;
    static constexpr float kAscent = 0.928f;
    /// Sizes, outlines and pen positions are honoured to this fraction of a pixel.
    static constexpr int kSubpixels = 4;

    /// Fonts last as long as the process.
    static Font& named(const std::string& family);
    explicit Font(const std::string& latinFile);
    ~Font();

    /// A character that neither typeface has is logged, once, and takes the room of the box drawn for it.
    float advance(char32_t character);
    /// `size`, `outline` and the pen's `shift` to the right are in subpixels. With an outline, only that is drawn.
    GlyphImage rasterise(char32_t character, int size, int outline, int shift);

private:
    class Face;

    Face* faceWith(char32_t character);

    std::vector<Face> faces_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine

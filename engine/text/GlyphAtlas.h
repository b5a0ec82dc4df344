#pragma once

#include <unordered_map>

#include "engine/render/Picture.h"

namespace engine {

class Font;

/// A character at one size; the numbers are in the font's subpixels.
struct GlyphKey {
    Font* font = nullptr;
    char32_t character = 0;
    int size = 0;
    int outline = 0;
    int shift = 0;

    bool operator==(const GlyphKey&) const = default;
};

struct Glyph {
    Picture picture;
    Point corner;  ///< The bottom-left one, in pixels from the pen.
};

/// The glyphs drawn so far, in one texture that all labels share. When that is full it starts a new one.
class GlyphAtlas {
public:
    /// Valid until the next call.
    const Glyph& glyph(const GlyphKey& key);

private:
    struct Hash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    Rect reserve(int width, int height);

    Ref<Texture> page_;
    std::unordered_map<GlyphKey, Glyph, Hash> glyphs_;
    int x_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
};

}  // namespace engine

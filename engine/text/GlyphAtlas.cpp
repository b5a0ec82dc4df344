/*
 * Packs rasterised glyphs into shelves on a shared texture and remembers where each one lies, so a
 * glyph is rasterised once per key until the page fills up.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
// Clear pixels around each glyph. One is drawn with it, so that a scaled glyph keeps its soft edge.
constexpr int kMargin = 1;

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const GlyphKey& key) const {
    return ((std::size_t{key.character} * 1021 + key.size) * 31 + key.outline) * Font::kSubpixels + key.shift;
}

const Glyph& GlyphAtlas::glyph(const GlyphKey& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end())
        return known->second;
    GlyphImage image = key.font->rasterise(key.character, key.size, key.outline, key.shift);
    const int width = image.pixels.width();
    const int height = image.pixels.height();
    // Blank and oversized glyphs are remembered as a default Glyph, so they are not rasterised at
    // each request.
    if (width == 0 || std::max(width, height) + 2 * kMargin > kPageSide)
        return glyphs_[key];

    const Rect area = reserve(width + 2 * kMargin, height + 2 * kMargin);
    page_->patch(static_cast<int>(area.minX()) + kMargin, static_cast<int>(area.minY()) + kMargin,
                 std::move(image.pixels));
    // Stored only after reserve, which may have emptied the map.
    return glyphs_[key] = {{page_, area}, {image.left - kMargin, image.top - height - kMargin}};
}

Rect GlyphAtlas::reserve(int width, int height) {
    if (x_ + width > kPageSide) {
        x_ = 0;
        shelfTop_ = shelfBottom_;
    }
    // Starting over forgets every glyph and zeroes the shelves, so this one lands at 0, 0 of the
    // new page.
    if (!page_ || shelfTop_ + height > kPageSide) {
        *this = {};
        page_ = make<Texture>(Size{kPageSide, kPageSide});
    }
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height);
    return {std::exchange(x_, x_ + width), shelfTop_, width, height};
}

}  // namespace engine

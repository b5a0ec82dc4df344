/*
 * Lays text out on demand and draws it letter by letter from the shared glyph atlas. Setters that
 * affect the layout discard it, and the next size query or draw builds it again through layout().
 * For drawing, chooseRaster matches an upright label at a steady scale to the window's pixels and
 * gives others glyphs at stepped sizes, scaled to fit. drawLetters then runs for the outline, if
 * there is one, and after that for the letters.
 */
#include "engine/text/Label.h"

#include "engine/base/Immortal.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr float kLargestGlyphPixels = 128;
// Text under a scaling action would otherwise be rasterised anew in every frame.
constexpr float kScaleStepsPerDoubling = 4;

int toSubpixels(float pixels) {
    return static_cast<int>(std::lround(pixels * Font::kSubpixels));
}

/// How a label's glyphs meet the window's pixels.
struct Raster {
    float pixelsPerUnit;
    /// From the label's space to window pixels, when glyphs are drawn pixel for pixel.
    std::optional<Transform> exact;
};

Raster chooseRaster(const Renderer& renderer, float fontSize, float scale, bool steady) {
    const Transform& toWorld = renderer.context().transform;
    const float density = renderer.pixelsPerPoint();
    // Pixel-for-pixel drawing needs equal, positive scales on both axes and no rotation.
    const bool upright =
        toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0 && toWorld.xAxis.x > 0 && toWorld.xAxis.x == toWorld.yAxis.y;
    if (steady && upright && fontSize * scale * density <= kLargestGlyphPixels)
        return {scale * density, Transform::placing({}, 0, density, density) * toWorld};
    // Rounds up to the next quarter of a doubling, so that below the size limit glyphs are shrunk
    // on screen, not enlarged: scale 1.5 gives 2^0.75, about 1.68. The logarithm needs a scale
    // above 0, which draw ensures by skipping tiny text.
    const float stepped = std::exp2(std::ceil(std::log2(scale) * kScaleStepsPerDoubling) / kScaleStepsPerDoubling);
    return {std::min(stepped * density, kLargestGlyphPixels / fontSize), std::nullopt};
}

void drawLetters(Renderer& renderer, const TextLayout& layout, const Raster& raster, GlyphKey key, Tint tint) {
    const float unitsPerPixel = 1 / raster.pixelsPerUnit;
    for (const auto& letter : layout.letters) {
        Point pen = letter.pen;
        if (raster.exact) {
            const Point onScreen = raster.exact->apply(pen);
            // The whole pixel goes into the position and the rest into the glyph: x = 10.6 gives
            // pixel 10 and shift 2, half a pixel. Vertically there is no shift, so the baseline
            // snaps to the nearest pixel.
            const Point onGrid{std::floor(onScreen.x), std::round(onScreen.y)};
            key.shift = static_cast<int>((onScreen.x - onGrid.x) * Font::kSubpixels);
            pen += (onGrid - onScreen) * unitsPerPixel;
        }
        key.character = letter.character;
        const Glyph& glyph = immortal<GlyphAtlas>().glyph(key);
        renderer.drawPicture(glyph.picture,
                             {pen + glyph.corner * unitsPerPixel, glyph.picture.size() * unitsPerPixel},
                             {.tint = tint});
    }
}

}  // namespace

Ref<Label> Label::create(std::string text, float fontSize, const TextBox& box) {
    return make<Label>(std::move(text), fontSize, box);
}

Label::Label(std::string text, float fontSize, const TextBox& box)
    : text_(std::move(text)), font_(&Font::named(kDefaultFont)), fontSize_(fontSize), box_(box) {
    Node::setAnchor(Anchor::Centre);
}

Label::~Label() = default;

void Label::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    layout_.reset();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    layout_.reset();
}

void Label::setFont(const std::string& family) {
    font_ = &Font::named(family);
    layout_.reset();
}

void Label::setBox(const TextBox& box) {
    box_ = box;
    layout_.reset();
}

void Label::setOutline(Color color, float thickness) {
    // The layout stays, since it is built without the outline.
    outlineColor_ = color;
    outlineThickness_ = thickness;
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    layout_.reset();
}

const TextLayout& Label::layout() const {
    // Built late, so several setters in a row cost one layout.
    if (!layout_)
        layout_ = std::make_unique<TextLayout>(text_, *font_, fontSize_, box_, maxWidth_);
    return *layout_;
}

Size Label::contentSize() const {
    return layout().size;
}

bool Label::overflowsBox() const {
    return layout().overflows;
}

void Label::draw(Renderer& renderer) {
    const TextLayout& text = layout();
    const Renderer::Context own = renderer.context();
    const float scale = std::max(own.transform.xAxis.length(), own.transform.yAxis.length());
    // A margin of one font size on each side allows for ink and outlines that reach beyond the
    // layout.
    const Rect reach{-text.fontSize, -text.fontSize, text.size.width + 2 * text.fontSize,
                     text.size.height + 2 * text.fontSize};
    if (text.letters.empty() || own.tint.opacity == 0 || text.fontSize * scale < 1 || !renderer.isInView(reach))
        return;

    const float formerScale = std::exchange(drawnScale_, scale);
    // Steady means the same scale as in the last draw, a first draw, or scale 1.
    const Raster raster =
        chooseRaster(renderer, text.fontSize, scale, formerScale == scale || formerScale == 0 || scale == 1);
    const GlyphKey key{.font = font_, .size = std::max(toSubpixels(text.fontSize * raster.pixelsPerUnit), 1)};

    // The outline takes the label's opacity but not its colour.
    renderer.setContext({own.transform, {.opacity = own.tint.opacity}});
    // Drawn first, so that the letters cover its inner part. A thickness that rounds to 0
    // subpixels is skipped.
    if (const int outline = toSubpixels(outlineThickness_ * raster.pixelsPerUnit); outline > 0)
        drawLetters(renderer, text, raster, {.font = font_, .size = key.size, .outline = outline}, {outlineColor_});
    drawLetters(renderer, text, raster, key, {own.tint.color});
    renderer.setContext(own);
}

}  // namespace engine

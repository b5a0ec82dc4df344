/*
 * Measures characters and turns them into small antialiased images with SDL_ttf. A request takes
 * the first face that has the character, sets it to the size and outline wanted, and reads metrics
 * or pixels from it. Glyphs are rendered in subpixels and averaged down, which allows
 * quarter-pixel positions. A face's size and outline persist between calls, so its font is reached
 * through atSize.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kFallbackFile = "fonts/DroidSansFallbackFull.ttf";
// Large, because SDL_ttf reports whole pixels: an advance is then good to about 1/1024 em.
constexpr int kMeasuringSize = 1024;
constexpr float kAdvanceWithoutFont = 0.5f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

Metrics metricsOf(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

int alphaAt(const SDL_Surface& surface, int x, int y) {
    // Blended glyphs come as 32-bit ARGB, so alpha is the top byte; pitch is in bytes, hence the
    // division by 4.
    return static_cast<int>(static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24);
}

SDL_Rect inkBounds(const SDL_Surface& surface) {
    // Starts inside out, so a surface without ink yields a width of 0 or less.
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

/// Averages subpixels into pixels. The ink's top-left corner is `left` and `top` subpixels from the pen.
GlyphImage reduce(const SDL_Surface& surface, int left, int top) {
    constexpr int kStep = Font::kSubpixels;
    const SDL_Rect ink = inkBounds(surface);
    if (ink.w <= 0)
        return {};
    // Pads the ink so that it starts on a pixel boundary; the second remainder keeps the padding
    // from being negative. For left = -3 it is 1 and the image starts at pixel -1; for top = 10 it
    // is 2 and the top is pixel 3.
    const int padLeft = (left % kStep + kStep) % kStep;
    const int padTop = (-top % kStep + kStep) % kStep;
    Image pixels((padLeft + ink.w + kStep - 1) / kStep, (padTop + ink.h + kStep - 1) / kStep);

    std::vector<int> sums(static_cast<std::size_t>(pixels.width()) * pixels.height());
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x)
            sums[(padTop + y) / kStep * pixels.width() + (padLeft + x) / kStep] +=
                alphaAt(surface, ink.x + x, ink.y + y);
    }
    std::ranges::transform(sums, pixels.data(), [](int sum) {
        // Sixteen subpixels of 255 add up to 4080, which divides back to 255, so the cover fits a
        // byte.
        const auto cover = static_cast<std::uint8_t>(sum / (kStep * kStep));
        return Pixel{cover, cover, cover, cover};
    });
    return {std::move(pixels), (left - padLeft) / kStep, (top + padTop) / kStep};
}

}  // namespace

/// One font file, opened when first needed.
class Font::Face {
public:
    explicit Face(std::string file) : file_(std::move(file)) {}

    /// Null when the file cannot be used.
    TTF_Font* atSize(int size, int outline = 0) {
        // Marks the attempt before it is made, so a bad file is opened and logged once.
        if (!std::exchange(tried_, true))
            open();
        if (font_ && std::exchange(size_, size) != size)
            TTF_SetFontSize(font_.get(), size);
        // The outline stays set in the font, so a call without one has to clear it.
        if (font_ && TTF_GetFontOutline(font_.get()) != outline)
            TTF_SetFontOutline(font_.get(), outline);
        return font_.get();
    }

    bool has(char32_t character) {
        TTF_Font* font = atSize(size_);
        return font && TTF_GlyphIsProvided32(font, character);
    }

private:
    void open() {
        if (TTF_WasInit() || TTF_Init() == 0)
            font_.reset(TTF_OpenFont(files::fullPath(file_).c_str(), size_));
        if (font_)
            TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
        else
            logError("Missing or unreadable font %s", file_.c_str());
    }

    std::string file_;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_{nullptr, TTF_CloseFont};
    int size_ = kMeasuringSize;
    bool tried_ = false;
};

Font& Font::named(const std::string& family) {
    std::string weight = "Regular";
    for (const char* heavier : {"Medium", "Bold"}) {
        if (family.find(heavier) != std::string::npos)
            weight = heavier;
    }
    auto& fonts = immortal<std::map<std::string, std::unique_ptr<Font>>>();
    auto& font = fonts[weight];
    if (!font)
        font = std::make_unique<Font>("fonts/RobotoCondensed-" + weight + ".ttf");
    return *font;
}

Font::Font(const std::string& latinFile) {
    // Order matters: faceWith takes the first match, and the front face stands in for a character
    // that neither has.
    faces_.emplace_back(latinFile);
    faces_.emplace_back(kFallbackFile);
}

Font::~Font() = default;

Font::Face* Font::faceWith(char32_t character) {
    const auto found = std::ranges::find_if(faces_, [character](Face& face) { return face.has(character); });
    return found == faces_.end() ? nullptr : &*found;
}

float Font::advance(char32_t character) {
    if (const auto known = advances_.find(character); known != advances_.end())
        return known->second;
    Face* face = faceWith(character);
    if (!face)
        logError("No font has the character U+%04X", static_cast<unsigned>(character));
    TTF_Font* font = (face ? *face : faces_.front()).atSize(kMeasuringSize);
    // Storing the result is also what keeps the error to one log per character.
    return advances_[character] =
               font ? static_cast<float>(metricsOf(font, character).advance) / kMeasuringSize : kAdvanceWithoutFont;
}

GlyphImage Font::rasterise(char32_t character, int size, int outline, int shift) {
    Face* provider = faceWith(character);
    Face& face = provider ? *provider : faces_.front();
    TTF_Font* font = face.atSize(size);
    if (!font)
        return {};
    // Has to be read before the outline is set, as both calls work on the same TTF_Font.
    const Metrics metrics = metricsOf(font, character);
    const Surface surface(TTF_RenderGlyph32_Blended(face.atSize(size, outline), character, {255, 255, 255, 255}),
                          SDL_FreeSurface);
    // The outline widens the bitmap on each side, so its corner moves left and up: left 5, outline
    // 8 and shift 2 give -1.
    return surface ? reduce(*surface, metrics.left - outline + shift, metrics.top + outline) : GlyphImage{};
}

}  // namespace engine

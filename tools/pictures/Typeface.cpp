/*
 * Turns text into SVG path data with stb_truetype. The constructor loads the font, outline moves a
 * pen along the text in ems, and glyphPath writes one glyph's contours at the pen's position. The
 * font structure points into data_, so those bytes must stay unchanged for as long as it is used.
 */
#include "tools/pictures/Typeface.h"

#include <bit>
#include <span>

#include "tools/source/Scope.h"
#include "tools/source/SourceFile.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace packer {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        // No leading one means ASCII, a single one a continuation byte, and more the first byte of
        // a sequence. For the bytes C3 A9 the masks leave 3 and 0x29, which join to 3 << 6 | 0x29
        // = 0xE9.
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0x7f >> leadingOnes);
        if (leadingOnes == 1 && !characters.empty())
            characters.back() = characters.back() << 6 | bits;
        else
            characters += bits;
    }
    return characters;
}

Typeface::Typeface(const std::filesystem::path& file)
    : data_(readFile(file)), font_(std::make_unique<stbtt_fontinfo>()) {
    if (!stbtt_InitFont(font_.get(), reinterpret_cast<const unsigned char*>(data_.data()), 0))
        throw std::runtime_error(file.string() + " is not a TrueType font");
    // Mapping an em to one pixel makes the scale the length of a font unit in ems.
    emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(font_.get(), 1);
}

// Defined here because the header only declares stbtt_fontinfo, and deleting it needs the full
// type.
Typeface::~Typeface() = default;

Typeface::Outline Typeface::outline(std::u32string_view text, double spacing) const {
    Outline outline;
    int previous = 0;
    for (const char32_t character : text) {
        const int glyph = stbtt_FindGlyphIndex(font_.get(), static_cast<int>(character));
        // Glyph 0 stands for a missing character. Refusing it also lets 0 mean "no previous
        // letter" below.
        if (glyph == 0)
            throw std::runtime_error("the font has no character " + std::to_string(character));
        // Spacing and kerning move the pen before the glyph is placed, and its own advance follows
        // afterwards, so neither is added at the ends of the line.
        if (previous != 0)
            outline.width += spacing + stbtt_GetGlyphKernAdvance(font_.get(), previous, glyph) * emsPerUnit_;
        outline.path += glyphPath(glyph, outline.width);
        int advance = 0;
        stbtt_GetGlyphHMetrics(font_.get(), glyph, &advance, nullptr);
        outline.width += advance * emsPerUnit_;
        previous = glyph;
    }
    return outline;
}

std::string Typeface::glyphPath(int glyph, double left) const {
    const auto point = [&](int x, int y) {
        // Font coordinates run upwards, the path's downwards.
        return toText(left + x * emsPerUnit_) + " " + toText(-y * emsPerUnit_);
    };
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(font_.get(), glyph, &vertices);
    std::string path;
    for (const stbtt_vertex& vertex : std::span(vertices, count)) {
        if (vertex.type == STBTT_vcurve)
            path += "Q" + point(vertex.cx, vertex.cy) + " ";
        else
            path += vertex.type == STBTT_vline ? "L" : path.empty() ? "M" : "zM";
        path += point(vertex.x, vertex.y);
    }
    stbtt_FreeShape(font_.get(), vertices);
    return path.empty() ? path : path + "z";
}

}  // namespace packer

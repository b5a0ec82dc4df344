/*
 * Makes a bitmap font from one statement. The constructor reads the path, size and characters and
 * draws each character as a picture of its own through the text layer. Once an atlas has been made
 * from glyphs(), description() writes where each one landed. Characters, glyphs and atlas corners
 * share an index, so the atlas must keep the order of glyphs().
 */
#include "tools/pictures/BitmapFont.h"

#include <cmath>
#include <sstream>

namespace packer {
namespace {

constexpr double kLineHeight = 1.12;

/// The characters of a UTF-8 text, each as a text of its own.
std::vector<std::string> splitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character and others start one, so the two bytes
        // c3 a9 stay together. The check for empty keeps back() valid if the text begins with a
        // continuation byte.
        if ((byte & 0xc0) != 0x80 || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace

BitmapFont::BitmapFont(const Statement& statement, const Values& palette, const ArtSupplies& supplies) {
    Scope scope(palette, statement.variables);
    Call call(statement.steps.front().words, scope);
    path_ = call.shift("the font's path");
    size_ = static_cast<int>(toNumber(call.shift("a size")));
    const std::string characters = call.shift("the characters");
    characters_ = decodeUtf8(characters);
    // The 2 has to match the default width of the text layer. It gives a padding of 3 and an
    // overlap of 4.
    padding_ = static_cast<int>(std::ceil(call.named.contains("width") ? toNumber(call.named["width"]) : 2)) + 1;
    // Neighbours share their outline, but never cover each other's letter.
    overlap_ = padding_ + 1;

    const BasicLayer& text = *findBasicLayer("text");
    call.named["font"] = toText(size_);
    for (const std::string& character : splitCharacters(characters)) {
        Picture& glyph = glyphs_.emplace_back();
        glyph.where = statement.where;
        glyph.name = character;
        glyph.width = std::ceil(supplies.typeface.outline(decodeUtf8(character)).width * size_) + 2 * padding_;
        // The box must be high enough for the text layer not to shrink the letter. Size 20 with
        // width 2 gives 23 + 3 = 26, which allows (26 - 2) / 1.1 = 21.8.
        glyph.height = std::ceil(kLineHeight * size_) + padding_;
        scope.set("w", glyph.width);
        scope.set("h", glyph.height);
        call.named["text"] = character;
        glyph.svg = svgDocument({1.0 * glyph.width, 1.0 * glyph.height},
                                text.draw(call.bind(text.parameters, scope), supplies));
    }
    // description() takes the line height from the first glyph, so there has to be one.
    if (glyphs_.empty())
        throw std::runtime_error("a font needs characters");
}

std::string BitmapFont::texturePath() const {
    return std::filesystem::path(path_).replace_extension(".png");
}

std::string BitmapFont::description(const Atlas& atlas) const {
    const int lineHeight = glyphs_.front().height;
    const std::filesystem::path texture = texturePath();
    std::ostringstream file;
    // Streaming a path puts it in quotes. `base` repeats the formula by which the text layer
    // places the baseline of a single line.
    file << "info face=" << texture.stem() << " size=" << size_ << " padding=0,0,0,0 spacing=0,0\n"
         << "common lineHeight=" << lineHeight
         << " base=" << std::lround((lineHeight + Typeface::kCapHeight * size_) / 2)
         << " scaleW=" << atlas.texture.width() << " scaleH=" << atlas.texture.height() << " pages=1 packed=0\n"
         << "page id=0 file=" << texture.filename() << "\nchars count=" << glyphs_.size() << "\n";
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        // A glyph 30 wide with an overlap of 4 starts 2 to the left and advances by 26.
        file << "char id=" << static_cast<uint32_t>(characters_.at(i)) << " x=" << atlas.corners[i].x
             << " y=" << atlas.corners[i].y << " width=" << glyphs_[i].width << " height=" << lineHeight
             << " xoffset=" << -overlap_ / 2 << " yoffset=0 xadvance=" << glyphs_[i].width - overlap_
             << " page=0 chnl=15\n";
    }
    return file.str();
}

}  // namespace packer

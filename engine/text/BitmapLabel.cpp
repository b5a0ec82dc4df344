/*
 * Draws a line of text from the ready-made pictures of a bitmap font. setText filters the text
 * down to the characters the font has and measures them; draw then walks that list with a pen.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

namespace engine {

Ref<BitmapLabel> BitmapLabel::create(std::string text, const std::string& fontFile) {
    auto label = make<BitmapLabel>();
    label->font_ = BitmapFont::load(fontFile);
    label->setAnchor(Anchor::Centre);
    label->setText(std::move(text));
    return label;
}

void BitmapLabel::setText(std::string text) {
    text_ = std::move(text);
    // Without a font characters_ stays empty, so draw never reaches for it.
    if (!font_)
        return;
    characters_.clear();
    float width = 0;
    for (const char32_t character : decodeUtf8(text_)) {
        if (const auto* letter = font_->find(character)) {
            characters_ += character;
            width += letter->advance;
        } else {
            logError("The font %s lacks the character U+%04X", font_->file().c_str(),
                     static_cast<unsigned>(character));
        }
    }
    setContentSize({width, font_->lineHeight()});
}

void BitmapLabel::draw(Renderer& renderer) {
    float pen = 0;
    for (const char32_t character : characters_) {
        const auto& letter = *font_->find(character);
        // Offsets count down from the line's top and the node's y counts up: line height 40,
        // offset 5 and height 20 put the bottom at 15.
        const Point corner{pen + letter.offset.x, font_->lineHeight() - letter.offset.y - letter.area.size.height};
        renderer.drawPicture(font_->page().part(letter.area), {corner, letter.area.size});
        pen += letter.advance;
    }
}

}  // namespace engine

/*
 * Looks up catalogue texts by number and builds rich-text nodes from labels and pictures.
 * GetRichText splits its markup into lines and gives each to a RichLine, which places elements
 * side by side and reports the width reached. The lookups read the game's literal table, so it has
 * to be filled before any of them is used.
 */
#include "core/text/Text.h"

#include "core/GlobalData.h"
#include "engine/render/Pictures.h"

namespace kvor {

namespace {

constexpr int kDigitTexts = 35000;
constexpr int kTenText = 35010;

/// Lays out one line of rich text from left to right.
class RichLine {
public:
    RichLine(Node& parent, float y, float fontSize, Color color)
        : parent_(parent), y_(y), fontSize_(fontSize), color_(color) {}

    void addMarkup(std::string_view markup) {
        constexpr std::string_view kOpening = "[/";
        for (;;) {
            const auto opening = markup.find(kOpening);
            const auto closing = markup.find(']', opening);
            // Without an opening the search for "]" starts at npos and fails too, so this one test
            // ends the loop for both a missing and an unclosed tag.
            if (closing == std::string_view::npos)
                break;
            addText(markup.substr(0, opening));
            const auto nameStart = opening + kOpening.size();
            const std::string name(markup.substr(nameStart, closing - nameStart));
            // A tag that names no existing picture is shown as written, brackets included.
            if (const std::string picture = "artresource/UI/" + name + ".png"; pictureExists(picture))
                append(Sprite::create(picture));
            else
                addText(markup.substr(opening, closing + 1 - opening));
            markup.remove_prefix(closing + 1);
        }
        addText(markup);
    }

    float width() const { return x_; }

private:
    void addText(std::string_view words) {
        if (!words.empty())
            append(Label::create(std::string(words), fontSize_))->setColor(color_);
    }

    Node* append(const Ref<Node>& element) {
        parent_.add(element, {.at = {x_, y_}, .anchor = Anchor::Left});
        x_ += element->width();
        return element;
    }

    Node& parent_;
    float x_ = 0;
    float y_;
    float fontSize_;
    Color color_;
};

}  // namespace

std::string GetLanguage(int number) {
    if (const std::string* found = game().literalTable.find(number))
        return *found;
    logError("Missing text %d", number);
    return {};
}

std::string multilineText(Ordinal number) {
    return GlobalData::ReplaceString(text(number), "[n]", "\n");
}

std::string numberInWords(int number) {
    if (number <= 0)
        return {};
    // 7 uses text 35007 and 10 uses 35010, while 25 joins 35002 and 35005.
    if (number <= 10)
        return text(number == 10 ? kTenText : kDigitTexts + number);
    // The catalogue writes its numbers as numerals, so that a ten between the digits would read "101" for 11.
    std::string words;
    for (const char digit : std::to_string(number))
        words += text(kDigitTexts + (digit - '0'));
    return words;
}

Ref<Node> GetRichText(const std::string& markup, float size, Color color) {
    Ref<Node> node = Node::create();
    Size extent;
    // splite drops empty pieces, so blank lines take up no height.
    for (const std::string& lineMarkup : GlobalData::splite(markup, "\n")) {
        RichLine line(*node, extent.height, size, color);
        line.addMarkup(lineMarkup);
        // The height doubles as the next line's y: at size 20, two lines sit at 0 and -40 and
        // leave a height of -80.
        extent = {std::max(extent.width, line.width()), extent.height - 2 * size};
    }
    node->setContentSize(extent);
    return node;
}

}  // namespace kvor

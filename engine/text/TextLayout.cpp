/*
 * Lays out a text in the run of one constructor. The string is decoded and cleaned, broken into
 * lines, shrunk to a maximum width, cut to the lines that the box holds, and then walked letter by
 * letter with a pen. Widths are summed in ems, so changing the font size only changes the factor
 * they are multiplied by. The lines are views into the cleaned string, which has to outlive them.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using Line = std::u32string_view;

// Tabs must become spaces before the erasing, which would otherwise drop them. Carriage returns
// go, so "\r\n" ends a line just as "\n" does.
std::u32string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

// Hangul syllables lie outside both ranges, so Korean text breaks at its spaces rather than
// between syllables.
bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF);
}

// A space before wins over the two lists. A hyphen allows a break only ahead of a character above
// '9', so "-5" stays whole while "well-known" may split.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr Line kNeverFirst = U" ,.!?:;)，。、！？：；）》」』】";
    constexpr Line kNeverLast = U"(（《「『【";
    if (before == U' ')
        return true;
    if (kNeverFirst.find(after) != Line::npos || kNeverLast.find(before) != Line::npos)
        return false;
    return (before == U'-' && after > U'9') || isIdeographic(before) || isIdeographic(after);
}

/// How many characters of the paragraph go on its first line; at least one. Spaces may hang over the end.
std::size_t fittingLength(Line paragraph, Font& font, float ems) {
    // Zero means that no break has been found, as index 0 is never tested for one.
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        ems -= font.advance(paragraph[i]);
        // With 2 ems and advances of 0.5, "ab cde" runs out at the "d"; the last break was at
        // index 3, so "ab " is the line. Without a break the word is cut at i.
        if (ems < 0 && i > 0 && paragraph[i] != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

std::vector<Line> breakIntoLines(Line text, Font& font, float ems) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const Line paragraph = text.substr(0, text.find(U'\n'));
        const Line line = paragraph.substr(0, fittingLength(paragraph, font, ems));
        const bool wrapped = line.size() < paragraph.size();
        // Trailing spaces of a wrapped line would shift it when it is centred or set right. A line
        // of spaces alone becomes empty, since npos + 1 is 0.
        lines.push_back(wrapped ? line.substr(0, line.find_last_not_of(U' ') + 1) : line);
        // The "\n" is consumed only with the end of its paragraph, and the minimum covers a last
        // paragraph that has none. "a\n\nb" gives three lines, "a\n" just one.
        text.remove_prefix(std::min(line.size() + (wrapped ? 0 : 1), text.size()));
    }
    return lines;
}

float emsOf(Line line, Font& font) {
    float ems = 0;
    for (const char32_t character : line)
        ems += font.advance(character);
    return ems;
}

/// A line counts as inside while its baseline is.
std::size_t linesThatFit(float boxHeight, float fontSize) {
    // The maximum keeps a very low box from turning a negative number into a huge unsigned count.
    return 1 + static_cast<std::size_t>(std::max(boxHeight / fontSize - Font::kAscent, 0.f) / Font::kLineHeight);
}

/// The share of the spare room that goes before the text; both alignments list start, centre, end.
float shareBefore(auto alignment) {
    // Relies on the enumerators being 0, 1 and 2, which give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font, float requestedSize, const TextBox& box, float maxWidth)
    : size(box.size), fontSize(requestedSize) {
    if (fontSize <= 0)
        return;
    const std::u32string characters = printable(text);
    const bool wraps = box.size.width > 0;
    auto lines =
        breakIntoLines(characters, font, wraps ? box.size.width / fontSize : std::numeric_limits<float>::max());

    float widest = 0;
    for (const Line line : lines)
        widest = std::max(widest, emsOf(line, font));
    // Ten ems at size 24 are 240 wide; a limit of 120 gives size 12. The line breaks stay those of
    // the requested size.
    if (maxWidth > 0 && widest * fontSize > maxWidth)
        fontSize = maxWidth / widest;

    // Counted after the shrinking, because smaller letters let more lines fit.
    overflows = box.size.height > 0 && lines.size() > linesThatFit(box.size.height, fontSize);
    if (overflows)
        lines.resize(linesThatFit(box.size.height, fontSize));

    const float lineHeight = fontSize * Font::kLineHeight;
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    if (!wraps)
        size.width = widest * fontSize;
    if (box.size.height <= 0)
        size.height = std::ceil(textHeight);

    // Heights grow upwards, so the first baseline lies one ascent below the top of the text. A box
    // 100 high with 60 of centred text has that top at 80.
    Point pen{0,
              size.height - (size.height - textHeight) * shareBefore(box.verticalAlign) - fontSize * Font::kAscent};
    for (const Line line : lines) {
        pen.x = (size.width - emsOf(line, font) * fontSize) * shareBefore(box.align);
        for (const char32_t character : line) {
            if (character != U' ')
                letters.push_back({character, pen});
            pen.x += font.advance(character) * fontSize;
        }
        pen.y -= lineHeight;
    }
}

}  // namespace engine

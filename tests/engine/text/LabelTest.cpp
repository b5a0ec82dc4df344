/*
 * Checks how text becomes lines and sizes, for labels in an outline font as well as in bitmap
 * fonts. Line breaks are read back from the laid-out letters through linesOf, while the other
 * tests compare label sizes and look for the faulty character or file in the error log.
 */
#include "engine/text/BitmapLabel.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using LabelTest = support::Stage;

/// The letters as laid out at size 20, with "|" between lines; spaces are not letters.
std::u32string linesOf(const std::string& text, float width) {
    const TextLayout layout(text, Font::named(kDefaultFont), 20, {.size = {width, 0}}, 0);
    std::u32string lines;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // A change in the pen's height marks a new line, so empty lines in between would still
        // give a single "|".
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y)
            lines += U'|';
        lines += layout.letters[i].character;
    }
    return lines;
}

TEST_F(LabelTest, LinesBreakWhereAReaderExpects) {
    EXPECT_EQ(linesOf("one two three", 0), U"onetwothree");
    EXPECT_EQ(linesOf("one two three", 80), U"onetwo|three");
    EXPECT_EQ(linesOf("one\r\ntwo", 0), U"one|two");
    EXPECT_EQ(linesOf("0000000", 45), U"0000|000");
    // Even a width too small for one letter gets one letter on each line, so layout makes
    // progress.
    EXPECT_EQ(linesOf("ab", 1), U"a|b");
    EXPECT_EQ(linesOf("坦克飞机", 65), U"坦克飞|机");
    // The full stop may not begin a line, so the character before it moves down with it.
    EXPECT_EQ(linesOf("坦克飞。机", 65), U"坦克|飞。机");
}

TEST_F(LabelTest, SizeFollowsTheBoxOrTheText) {
    const auto label = Label::create("one two three", 20, {.size = {80, 0}});
    EXPECT_EQ(label->contentSize(), Size(80, 47));
    EXPECT_FALSE(label->overflowsBox());
    label->setBox({.size = {80, 30}});
    EXPECT_TRUE(label->overflowsBox());

    label->setBox({});
    label->setMaxWidth(50);
    EXPECT_FLOAT_EQ(label->width(), 50);
}

TEST_F(LabelTest, MalformedTextAndMissingGlyphsAreSurvived) {
    // The stray continuation byte becomes one replacement character; the unfinished three-byte
    // sequence becomes two, one for each of its bytes.
    EXPECT_EQ(decodeUtf8("a\x80é\xe5\x9d"), U"a\uFFFDé\uFFFD\uFFFD");
    EXPECT_GT(Label::create("\U0001F996", 20)->width(), 0);
    EXPECT_TRUE(loggedErrorAbout("U+1F996"));

    writeFile("broken.ttf", "no font");
    EXPECT_GT(Font("broken.ttf").advance(U'a'), 0);
    EXPECT_TRUE(loggedErrorAbout("broken.ttf"));
}

TEST_F(LabelTest, BitmapFontsMeasureTextAndReportFaults) {
    const std::string font =
        "common lineHeight=12 base=10\npage id=0 file=\"digits.png\"\n"
        "char id=49 x=0 y=0 width=4 height=8 xoffset=1 yoffset=2 xadvance=6 page=0\n";
    writePicture("digits.png", {8, 8});
    writeFile("digits.fnt", font);
    // Without its last 30 characters the file stops right after "xoffset=".
    writeFile("cut.fnt", font.substr(0, font.size() - 30));

    // Each "1" advances by 6 and the missing "2" adds nothing, so the width is 12; the height is
    // the lineHeight.
    EXPECT_EQ(BitmapLabel::create("121", "digits.fnt")->contentSize(), Size(12, 12));
    EXPECT_TRUE(loggedErrorAbout("U+0032"));
    EXPECT_EQ(BitmapLabel::create("1", "cut.fnt")->contentSize(), Size{});
    EXPECT_TRUE(loggedErrorAbout("cut.fnt"));
}

}  // namespace
}  // namespace engine

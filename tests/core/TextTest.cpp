/*
 * Checks the string helpers, the text catalogue, rich text, the word filter and the tips. The
 * helpers need no game and run as plain tests, while the rest use the table fixture. Catalogue
 * texts are looked up in the game's tables and need a reload after the file is written. The filter
 * and the tips are built after their file is in place and need no reload.
 */
#include "core/text/GuideWords.h"
#include "core/text/SensitiveWords.h"
#include "tests/core/TableFixture.h"

namespace kvor {
namespace {

using Strings = std::vector<std::string>;
using TextTest = support::TableFixture;

TEST(Strings, SplittingDropsEmptyPiecesAndSkipsEscapedSeparators) {
    // A separator behind a backslash does not split, and the backslash stays in the piece: a\|b|c
    // gives a\|b and c. Empty pieces are dropped wherever they stand, so a lone separator gives an
    // empty list.
    const std::pair<const char*, Strings> cases[] = {
        {"a|b||c", {"a", "b", "c"}},
        {"|1|2|", {"1", "2"}},
        {R"(a\|b|c)", {R"(a\|b)", "c"}},
        {R"(a\|)", {R"(a\|)"}},
        {"|", {}},
        {"", {}},
    };
    for (const auto& [list, pieces] : cases)
        EXPECT_EQ(GlobalData::splite(list, "|"), pieces) << list;
    // The separator counts as a whole, so the single colon in b:c does not split.
    EXPECT_EQ(GlobalData::splite("a::b:c", "::"), (Strings{"a", "b:c"}));
}

TEST(Strings, EscapingProtectsEverySymbolOfTheProtocol) {
    const std::string plain = R"(\[a]{b}'c' "d":e,f)";
    std::string value = plain;
    GlobalData::addSymbol(value);
    EXPECT_EQ(value, R"(\\\[a\]\{b\}\'c\' \"d\"\:e\,f)");
    GlobalData::removeSymbol(value);
    EXPECT_EQ(value, plain);

    // A trailing backslash is doubled and then followed by a blank, so that the escaped text does
    // not end in a backslash.
    value = R"(end\)";
    GlobalData::addSymbol(value);
    EXPECT_EQ(value, R"(end\\ )");
    // The search goes on behind the inserted text; searching it again would find a new "a" each
    // time and never end.
    EXPECT_EQ(GlobalData::ReplaceString("aa", "a", "aa"), "aaaa");
}

TEST(Strings, VersionsCompareByNumber) {
    // The parts compare as numbers, so 2 is below 10 and 02 equals 2. When all shared parts are
    // equal, the version with more parts is the higher one, even if the extra part is 0.
    EXPECT_EQ(GlobalData::vercmp("1.2", "1.10"), -1);
    EXPECT_EQ(GlobalData::vercmp("10.0", "2.0"), 1);
    EXPECT_EQ(GlobalData::vercmp("1.2.0", "1.2"), 1);
    EXPECT_EQ(GlobalData::vercmp("1.02", "1.2"), 0);
}

TEST(Strings, NumbersConvertBothWays) {
    // The minus sign does not count as a digit for the grouping: -100 gets no comma, and -123456
    // gets one.
    const std::pair<int, const char*> grouped[] = {
        {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-100, "-100"}, {-123456, "-123,456"}};
    for (const auto& [amount, shown] : grouped)
        EXPECT_EQ(GlobalData::ToScienceNumber(amount), shown);

    // Leading white space and a single sign are accepted, and reading stops at the first character
    // that is no digit. A second sign leaves no number at all, and a value beyond the range stops
    // at the largest int.
    const std::pair<const char*, int> parsed[] = {{" \n+12abc", 12}, {"-7", -7}, {"+-7", 0},
                                                  {"abc", 0},        {"", 0},    {"99999999999", 2147483647}};
    for (const auto& [decimal, value] : parsed)
        EXPECT_EQ(GlobalData::string2int(decimal), value) << decimal;
    // This is 2^53 + 1, which a double cannot hold, so a conversion by way of floating point would
    // be noticed.
    EXPECT_EQ(GlobalData::string2int64("9007199254740993"), 9007199254740993);
}

TEST(Strings, GbkConvertsOrGivesNothing) {
    EXPECT_EQ(GlobalData::UTF8ToGBK("中文"), "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(GlobalData::GBKToUTF8("\xD6\xD0\xCE\xC4"), "中文");
    // The last byte opens a two-byte character that never ends. The whole result is then empty,
    // without the "a" that could be read.
    EXPECT_EQ(GlobalData::GBKToUTF8("a\xD6"), "");
}

TEST_F(TextTest, CatalogueKeepsEdgeBlanksAndReportsAnAbsentNumber) {
    loadTable("procedureDate/UILiteral.xml",
              "<T><Id>1</Id><Value> one[n]two </Value></T><T><Id>30227</Id><Value>0K</Value></T>");
    // The mark [n] in a catalogue text becomes a line break, and the blanks at both ends are part
    // of the text.
    EXPECT_EQ(multilineText(1), " one\ntwo ");
    EXPECT_EQ(GlobalData::NumberToString(999999), "999999");
    // The amount is shortened to thousands, 2500000 / 1000 = 2500, with the K of text 30227.
    // 999999 is still written in full.
    EXPECT_EQ(GlobalData::NumberToString(2500000), "2500K");
    EXPECT_EQ(text(2), "");
    EXPECT_EQ(sandbox.takeErrors().size(), 1u);
}

TEST_F(TextTest, CountsAreWrittenWithTheNumberTexts) {
    std::string numbers;
    for (int number = 0; number <= 10; ++number)
        numbers += engine::format("<T><Id>%d</Id><Value>%d</Value></T>", 35000 + number, number);
    loadTable("procedureDate/UILiteral.xml", numbers);
    // Zero and negative counts give an empty text, although the catalogue has an entry for 0.
    const std::pair<int, const char*> cases[] = {{0, ""},    {-3, ""},   {7, "7"},   {10, "10"},
                                                 {11, "11"}, {20, "20"}, {23, "23"}, {100, "100"}};
    for (const auto& [number, words] : cases)
        EXPECT_EQ(numberInWords(number), words) << number;
}

TEST_F(TextTest, RichTextSetsPicturesInLineAndKeepsUnknownTagsAsText) {
    // The picture tag splits the first line into three parts that follow one another by width,
    // while an unknown or unclosed tag stays in the text as written. The picture stays white
    // because a tint would change its own colours. Lines run downward from 0, which makes the
    // later positions and the height negative.
    const auto rich = GetRichText("Win [/1a008]10\n\n[/nothing] [/open", 20, Colors::Red);
    const auto& parts = rich->children();
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_TRUE(dynamic_cast<Sprite*>(parts[1].get()));
    EXPECT_EQ(parts[1]->color(), Colors::White);
    EXPECT_EQ(parts[2]->color(), Colors::Red);
    EXPECT_EQ(parts[2]->position(), Point(parts[0]->width() + parts[1]->width(), 0));
    EXPECT_EQ(dynamic_cast<Label&>(*parts[3]).text(), "[/nothing]");
    EXPECT_EQ(parts[3]->position(), Point(0, -40));
    EXPECT_EQ(rich->height(), -80);
}

TEST_F(TextTest, FilterJudgesNamesAndMasksChat) {
    const auto word = [](int type, const char* code) {
        return format("<SubtleCode><Type>%d</Type><Code>%s</Code></SubtleCode>", type, code);
    };
    // The word types differ in where they apply: type 1 is refused in names but left alone in
    // chat, and type 2 is masked in chat but allowed in a name, as in "egg". Type 0 applies to
    // both. The empty code must be passed over, as it would be found in every text.
    download("xml/SubtleCode.xml", "<Root>" + word(0, "") + word(0, "darn") + word(1, "admin") + word(2, "gg") +
                                       word(2, "坏") + "</Root>");
    const SensitiveWords filter;

    for (const char* name : {"Ace42", "将军12", "egg", ""})
        EXPECT_TRUE(filter.IsNameLegal(name)) << name;
    for (const char* name : {"a b", "a_b", "xdarnx", "admin1", "😀", "😀,n:x", "\xFF"})
        EXPECT_FALSE(filter.IsNameLegal(name)) << name;
    EXPECT_EQ(filter.TransForm("ask the admin"), "ask the admin");
    // Blanks between its letters do not hide a word. Once something is masked the blanks are gone
    // from the result, whereas the line without a hit above keeps them.
    EXPECT_EQ(filter.TransForm("d a r n it, darn gg 坏"), "***it,*******");
}

TEST_F(TextTest, TipsAreDrawnWithoutRepeats) {
    const auto tip = [](int type, const char* words) {
        return format("<Data><Type>%d</Type><Des>%s</Des></Data>", type, words);
    };
    download("xml/Guide.xml", "<Root>" + tip(2, "a") + tip(3, "x") + tip(2, "b") + tip(2, "c") + "</Root>");
    const GuideWords tips;

    // Five tips are asked for but only three have this type, so each comes once. The order is
    // random and is sorted away before comparing.
    Strings drawn = tips.RandomMore(TipType::ArenaResult, 5);
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, (Strings{"a", "b", "c"}));
    EXPECT_EQ(tips.RandomMore(TipType::ArenaResult, 2).size(), 2u);
    EXPECT_EQ(tips.Random(TipType::Loading), "");
}

}  // namespace
}  // namespace kvor

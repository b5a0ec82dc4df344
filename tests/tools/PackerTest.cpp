/*
 * Tests the asset packer from single expressions up to whole runs. The fixture writes small source
 * files into a temporary folder, then either loads them, to check rendered pixels and samples in
 * memory, or packs them, to check the files that come out. Calling source() again with the same
 * name replaces that input, while the output folder lives on until the test ends. That is how the
 * later tests compare one run with the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/support/BuildPaths.h"
#include "tools/Packing.h"
#include "tools/sounds/Synthesiser.h"
#include "tools/source/Expression.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rgba = std::array<int, 4>;

Rgba rgba(const Image& image, int x, int y) {
    const Pixel pixel = image.at(x, y);
    return {pixel.red, pixel.green, pixel.blue, pixel.alpha};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class PackerTest : public testing::Test {
protected:
    // The icon fills the left half of a square, which gives the tests a sharp edge to measure. The
    // palette lies in a file of its own, so its colours stay when a test replaces "a.pictures".
    PackerTest() {
        writeFile(root_ / "icons.json",
                  R"({"icons": {"left-half": {"body": "<path fill=\"currentColor\" d=\"M0 0h256v512H0z\"/>"}}})");
        source("palette.pictures", "@color red #ff0000\n@color parchment #ffffff");
    }
    ~PackerTest() override { fs::remove_all(root_); }

    void source(const std::string& name, const std::string& content) { writeFile(root_ / "in" / name, content); }
    fs::path packed(const std::string& name) const { return root_ / "out" / name; }

    Assets load() const {
        return {
            root_ / "in",
            {IconSet(root_ / "icons.json"), Typeface(support::assetFolder() + "fonts/RobotoCondensed-Bold.ttf")}};
    }

    // Loads the sources and opens the output folder afresh, as a separate run of the tool would,
    // so only what is on disk carries over. Returns the number of files made; deleted ones do not
    // count.
    size_t pack(std::string_view toolVersion = "1") const {
        const Assets assets = load();
        OutputFolder output(root_ / "out", toolVersion);
        packAssets(assets, output);
        return output.update();
    }

    // Empty when the packing succeeds. Exceptions of another kind pass through and fail the test.
    std::string errorOfPacking() const {
        try {
            pack();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

private:
    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path root_ = fs::temp_directory_path() / ("kvor-packer-test-" + std::to_string(getpid()));
};

TEST(Expression, Evaluates) {
    const Values palette = {{"red", "#ff0000"}};
    const Scope scope(palette, {{"w", "10"}, {"tint", "red"}, {"icon", ""}});
    // With w = 10 the first case gives 2 + 30 - 2 = 30, and 6 % 4 = 2. Subtraction groups from the
    // left, so w-2-3 is 5. An empty string counts as false, and comparisons yield 1 or 0, so "10"
    // is two results side by side. In the last case alpha .2 is 51, or 0x33, and half of 255
    // rounds up to 0x80.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{2 + w * 3 - 8 / 4}x{(w - 4) % 4}", "30x2"},         {"{w-2-3} {-w*.5}", "5 -5"},
        {"{icon ? 1 : w > 9 ? 'wide' : 'narrow'}", "wide"},    {"{tint == 'red'}{tint != 'red'}", "10"},
        {"{max(w, 12)} {sin(30)} {angle(0, 1)}", "12 0.5 90"}, {"{dark(alpha(tint, .2), .5)}", "#80000033"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(interpolate(text, scope), expected) << text;
    // In markup the name of a colour gives way to its value.
    EXPECT_EQ(interpolateMarkup("{tint}", scope), "#ff0000");
    // In turn: a missing operand, an unknown name, a division by zero, two values without an
    // operator, arithmetic on a colour, too few arguments, a number in place of a colour, and an
    // open brace.
    for (const char* faulty : {"{w +}", "{h}", "{1/0}", "{w w}", "{tint * 2}", "{min(1)}", "{dark(w, 1)}", "{w"})
        EXPECT_THROW(interpolate(faulty, scope), std::runtime_error) << faulty;
}

TEST(Scrambling, RepeatsTheKey) {
    // Each byte is combined with the key by exclusive or, and the key starts over at the third:
    // 0x61^0x01 = 0x60, 0x62^0x62 = 0, 0x63^0x01 = 0x62. The length is given because the result
    // contains a zero byte.
    EXPECT_EQ(scramble("abc", "\x01\x62"), std::string("\x60\x00\x62", 3));
}

TEST_F(PackerTest, ErrorsNameFileAndLine) {
    struct Case {
        std::string file, content, message;
    };
    // Blank lines and comments count towards the line number. A faulty layer is reported at its
    // own line, but bad SVG at the line where its picture begins.
    const std::vector<Case> cases = {
        {"a.pictures", "@sheet S\na.png 4x4\n\na.png 4x4", "a.pictures:4: 'a.png' is already defined at"},
        {"a.pictures", "a.png 4x4", "a.pictures:1: 'a.png' needs a @sheet"},
        {"a.pictures", "f/a.png 4x4\n  shape colour=red", "a.pictures:2: unknown parameter 'colour'"},
        {"a.pictures", "f/a.png 4x4 shape rde", "a.pictures:1: 'rde' is not a colour"},
        {"a.pictures", "f/a.png 4x4 icon half", "a.pictures:1: unknown icon 'half'; similar: left-half"},
        {"a.pictures", "f/a.png 4x4 one\nf/b.png 4x4 two", "a.pictures:2: unknown layer 'two'"},
        {"a.pictures", "f/a.png 4x4 picture f/a.png", "a.pictures:1: this uses itself"},
        {"a.pictures", "f/a.png 4x4 text \"open", "a.pictures:1: a quote is not closed"},
        {"a.pictures", "f/a.png 4x4\n  <g>", "a.pictures:1: bad SVG"},
        {"a.pictures", "../a.png 4x4", "a.pictures:1: ../a.png lies outside"},
        {"a.pictures", "@for a b | 1 2 | 3\nf/{a}.png 4x4", "a.pictures:1: row 2"},
        {"a.texts", "1 One\n# comment\n1 Again", "a.texts:3: '1' is already defined at"},
        {"a.texts", "32907 Now N stars", "a.texts:1: the text needs exactly one 'N'"},
        {"a.texts", "32904 a|b||d|e", "a.texts:1: the text needs five pieces"},
        {"a.texts", "12", "a.texts:1: expected a number and a text"},
        {"a.animations", "boom 9x9 9\n  gone.png | 0", "a.animations:2: unknown picture or effect 'gone.png'"},
        {"a.sounds", "beep tone 440 wave=round", "a.sounds:1: unknown wave 'round'"},
    };
    for (const Case& faulty : cases) {
        source(faulty.file, faulty.content);
        EXPECT_PRED2(contains, errorOfPacking(), faulty.message);
        // Empties the file, or its fault would also break the cases after it that use another
        // file.
        source(faulty.file, "");
    }
}

TEST_F(PackerTest, LayersFillTheirBoxesAndStatesChangeTheColour) {
    // With h = 40 the icon's box is 20 wide and centred at (30, 10), so it spans x 20 to 39 and y
    // 0 to 19. Its left half paints x 20 to 29, and the pixels just beyond x 29 and y 19 must show
    // the blue shape.
    source("a.pictures",
           "@template mark color=red side={h/2}\n"
           "    icon left-half {color} size={side} at=75%,25%\n"
           "f/up.png,f/down.png,f/off.png 40x40 shape #0000ff + mark");
    const auto pictures = load().pictures;
    const Image normal = Image::render(pictures.at(0));
    EXPECT_EQ(rgba(normal, 20, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(rgba(normal, 29, 19), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(rgba(normal, 30, 19), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(rgba(normal, 29, 20), (Rgba{0, 0, 255, 255}));
    // The point (25, 10) lies in the red half. The second picture shows it as a darker red, the
    // third as a grey with equal channels.
    EXPECT_EQ(rgba(Image::render(pictures.at(1)), 25, 10), (Rgba{188, 0, 0, 255}));
    EXPECT_EQ(rgba(Image::render(pictures.at(2)), 25, 10), (Rgba{62, 62, 62, 255}));
}

// A box of 60 centred in a width of 100 covers the columns 20 to 79. The ink must reach both ends
// within one pixel, so a caption that shrinks too far fails as well. The set is ordered, so its
// ends are the outermost inked columns.
TEST_F(PackerTest, ALongCaptionShrinksIntoItsBox) {
    source("a.pictures", "f/a.png 100x30 text \"Reinforcements have arrived\" size=60x30");
    const Image image = Image::render(load().pictures.at(0));
    std::set<int> inkedColumns;
    for (int i = 0; i < 100 * 30; ++i) {
        if (image.at(i % 100, i / 100).alpha > 0)
            inkedColumns.insert(i % 100);
    }
    ASSERT_FALSE(inkedColumns.empty());
    EXPECT_NEAR(*inkedColumns.begin(), 20, 1);
    EXPECT_NEAR(*inkedColumns.rbegin(), 79, 1);
}

TEST_F(PackerTest, FramesKeepTheirOwnPixelsUpToTheExtrudedEdge) {
    // The nine frames run from 7x37 to 63x13, and the red channel of each holds its number, so a
    // pixel tells which frame it came from.
    source("a.pictures", "@sheet S\n@for n 1..9\n{n}.png {n*7}x{40-n*3} shape #0{n}0000");
    const auto pictures = load().pictures;
    const Atlas atlas(pictures);
    for (int i = 0; i < 9; ++i) {
        const auto [x, y] = atlas.corners.at(i);
        // Both points lie one pixel outside the frame, diagonally off opposite corners. They must
        // repeat the frame's own colour, so that no neighbour shows at its edge.
        EXPECT_EQ(rgba(atlas.texture, x - 1, y - 1), (Rgba{i + 1, 0, 0, 255}));
        EXPECT_EQ(rgba(atlas.texture, x + pictures[i].width, y + pictures[i].height), (Rgba{i + 1, 0, 0, 255}));
    }
}

TEST_F(PackerTest, MakesOnlyWhatChangedAndDeletesWhatIsGone) {
    source("a.pictures", "f/a.png 4x4 shape red\nf/b.png 4x4 shape red\n@sheet Empty");
    const size_t all = pack();
    EXPECT_TRUE(fs::exists(packed("artresource/UI/Empty.plist")));
    EXPECT_EQ(pack(), 0u);
    // A new tool version makes everything again even though the sources are the same. The later
    // runs keep "2", since going back to "1" would do so once more.
    EXPECT_EQ(pack("2"), all);

    fs::remove(packed("f/a.png"));
    EXPECT_EQ(pack("2"), 1u);

    // Changes one picture and removes the other. The count is 1 because the deletion of f/b.png is
    // not part of it.
    source("a.pictures", "f/a.png 4x4 shape parchment\n@sheet Empty");
    EXPECT_EQ(pack("2"), 1u);
    EXPECT_FALSE(fs::exists(packed("f/b.png")));
}

TEST_F(PackerTest, AFailedRunLeavesNoFileThatPassesForCurrent) {
    source("a.pictures", "f/a.png 4x4 shape red");
    pack();
    const std::string red = readFile(packed("f/a.png"));
    // The first picture changes and the second cannot be rendered. If the failed run left a
    // changed f/a.png behind while the records still described the red one, the last run would
    // take it for current and skip it.
    source("a.pictures", "f/a.png 4x4 shape parchment\nf/b.png 4x4\n  <g>");
    EXPECT_NE(errorOfPacking(), "");
    source("a.pictures", "f/a.png 4x4 shape red");
    pack();
    EXPECT_EQ(readFile(packed("f/a.png")), red);
}

TEST_F(PackerTest, TextsKeepQuotedBlanksAndAreEscaped) {
    // The ids are out of order here and come out sorted. Blanks before an unquoted text are
    // dropped, quoted ones stay, and a text of nothing but blanks is wrapped in CDATA, as an XML
    // reader may otherwise discard it.
    source("a.texts", "7 \"Level \"\n3   R&D <1>\n9 \" \"");
    pack();
    EXPECT_PRED2(contains, readFile(packed("procedureDate/UILiteral.xml")),
                 "<Literal><Id>3</Id><Value>R&amp;D &lt;1&gt;</Value></Literal>\n"
                 "<Literal><Id>7</Id><Value>Level </Value></Literal>\n"
                 "<Literal><Id>9</Id><Value><![CDATA[ ]]></Value></Literal>\n");
}

TEST_F(PackerTest, EffectsUnfoldIntoShiftedTracks) {
    source("a.pictures", "@sheet S\ndot.png 4x4");
    // The second track is the repetition with i = 1. Its own start of 1 and the effect's start of
    // 3 move the keys from 0 and 5 to 4 and 9. The argument 40 replaces the default reach of 10,
    // so x runs from 100 to 140. The second key lists only what it sets itself.
    source("a.animations",
           "@template slide reach=10\n"
           "    dot.png add repeat=2 start={i} | 0 x=0 scale=2 color=red | 5 x={reach} out\n"
           "hit 30x20 12 loop\n"
           "    slide 40 start=3 at=100,7\n"
           "    movement rest 1");
    pack();
    const json animation = json::parse(readFile(packed("artresource/anim/hit.ExportJson")));
    EXPECT_EQ(animation["sheets"], json::array({"artresource/UI/S.plist"}));
    EXPECT_EQ(animation["movements"][0]["loop"], true);
    EXPECT_EQ(animation["movements"][0]["tracks"][1], json::parse(R"({
        "picture": "dot.png", "blend": "additive", "anchor": [0.5, 0.5],
        "keys": [{"frame": 4, "x": 100, "y": 7, "scaleX": 2, "scaleY": 2, "color": [255, 0, 0]},
                 {"frame": 9, "x": 140, "ease": "out"}]})"));
    EXPECT_EQ(animation["movements"][1]["name"], "rest");
    EXPECT_EQ(json::parse(readFile(packed("index.json"))), json::parse(R"({
        "frames": {"dot.png": "artresource/UI/S.plist"},
        "armatures": {"hit": "artresource/anim/hit.ExportJson"}})"));
}

TEST_F(PackerTest, NotesSoundAtTheirPitchAndTime) {
    // At tempo 60 a beat lasts one second: one for A4, one for the rest and two for Bb2, four in
    // all.
    source("a.sounds", "tune level=.25 play tone \"A4 - Bb2:2\" tempo=60");
    const Samples samples = synthesise(load().sounds.at(0));
    ASSERT_EQ(samples.size(), 4u * kSampleRate);
    // Counts the rises through zero, one per cycle. The loop starts one sample late because it
    // looks back at the sample before.
    const auto cyclesInSecond = [&](int second) {
        int cycles = 0;
        for (int i = second * kSampleRate + 1; i < (second + 1) * kSampleRate; ++i)
            cycles += samples[i - 1] < 0 && samples[i] >= 0;
        return cycles;
    };
    EXPECT_NEAR(cyclesInSecond(0), 440, 1);
    // Exactly zero, so the first note must not ring on into the rest.
    EXPECT_EQ(cyclesInSecond(1), 0);
    EXPECT_NEAR(cyclesInSecond(2), 116.5, 1);
    EXPECT_NEAR(*std::ranges::max_element(samples), 0.25, 0.01);
}

}  // namespace
}  // namespace packer

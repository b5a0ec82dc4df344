/*
 * Checks how pictures and sprite sheets are loaded, released and drawn. The fixture writes a small
 * picture, a sheet with one frame of 8 x 4 and an index that leads from the frame's name to the
 * sheet, so a test can ask for "frame.png" without loading the sheet first. The tests follow a
 * texture's lifetime, feed in broken files and count what a recorded scene holds.
 */
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

std::string sheetWith(const std::string& texture, const std::string& frame) {
    return "<plist><dict><key>frames</key><dict><key>frame.png</key><string>" + frame +
           "</string></dict><key>texture</key><string>" + texture + "</string></dict></plist>";
}

struct PicturesTest : support::Stage {
    PicturesTest() {
        writePicture("sheet.png", {16, 16});
        writeFile("sheet.plist", sheetWith("sheet.png", "2 2 8 4"));
        writeFile("index.json", R"({"frames": {"frame.png": "sheet.plist"}})");
    }
};

TEST_F(PicturesTest, AnUnloadedSheetServesLiveSpritesAndIsLoadedAgainOnDemand) {
    loadSheet("sheet.plist");
    // Held weakly, so that the test itself does not keep the texture alive.
    const Weak<Texture> texture = findPicture("frame.png").texture;
    Sprite* sprite = scene().add(Sprite::create("frame.png"));
    unloadSheet("sheet.plist");
    dropUnusedTextures();
    EXPECT_NE(texture, nullptr);

    sprite->removeFromParent();
    stepFrames(1);
    dropUnusedTextures();
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(pictureSize("frame.png"), Size(8, 4));
}

TEST_F(PicturesTest, FaultyFilesAreLoggedByName) {
    // A PNG has its width in bytes 16 to 19 and its height in the next four. The cut at 20
    // therefore loses the height, and "huge.png" claims 0x7f7f7f7f for both.
    const std::string png = *files::read("sheet.png");
    const std::pair<const char*, std::string> pictures[] = {
        {"empty.png", ""},
        {"text.png", "no picture"},
        {"cut.png", png.substr(0, 20)},
        {"huge.png", png.substr(0, 16) + std::string(8, '\x7f')}};
    for (const auto& [name, content] : pictures) {
        writeFile(name, content);
        EXPECT_EQ(Sprite::create(name)->contentSize(), Size{});
        EXPECT_TRUE(loggedErrorAbout(name)) << name;
    }

    // Cut to 70 characters, the first sheet ends just before the last of the frame's four numbers.
    const std::pair<const char*, std::string> sheets[] = {
        {"cut.plist", sheetWith("sheet.png", "0 0 1 1").substr(0, 70)},
        {"numbers.plist", sheetWith("sheet.png", "0 0 x")},
        {"orphan.plist", sheetWith("absent.png", "0 0 1 1")}};
    for (const auto& [name, content] : sheets) {
        writeFile(name, content);
        loadSheet(name);
        EXPECT_TRUE(loggedErrorAbout(name)) << name;
    }
    EXPECT_FALSE(pictureExists("absent.png"));
}

TEST_F(PicturesTest, OneSheetIsOneBatchAndWhatCannotBeSeenIsLeftOut) {
    scene().add(LayerColor::create(Colors::Red, 100));
    scene().add(LayerColor::create(Colors::Black, 255));
    for (int i = 0; i < 10; ++i)
        scene()
            .add(Sprite::create("frame.png"), {.at = {i * 40 + 10, 50}})
            ->setBlend(i % 2 ? Blend::Additive : Blend::Normal);

    Renderer renderer;
    const DrawList& list = renderer.record(scene(), winSize());

    EXPECT_EQ(list.batches.size(), 2u);
    // Six vertices a quad: the black layer and the sprites at x = 10 to 170 make 36. The red layer
    // lies under an opaque one, and the sprites from x = 210 on are outside the window.
    EXPECT_EQ(list.vertices.size(), (1 + 5) * 6u);
}

}  // namespace
}  // namespace engine

/*
 * Draws small scenes into an offscreen window and compares single pixels with colours worked out
 * by hand. Each test writes its pictures, builds nodes and calls expectPixels, which captures the
 * window anew, so a test can change a node and sample again. The window is as large as the
 * fixture's frame, 200 x 100, so without a design resolution one unit is one pixel.
 */
#include "engine/io/Files.h"
#include "engine/render/Window.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Point kMiddle{100, 50};

struct Sample {
    int x;
    int y;
    Color color;
};

// A 12 x 12 picture with a border of 4 pixels around a centre of 4 x 4.
Image framed(Pixel border, Pixel centre) {
    Image image(12, 12, border);
    for (int y = 4; y < 8; ++y)
        std::fill_n(&image.at(4, y), 4, centre);
    return image;
}

struct DrawingTest : support::Stage {
    /// Positions are window pixels from the bottom-left corner.
    void expectPixels(std::initializer_list<Sample> samples) {
        const Image image = window.capture();
        for (const auto& [x, y, color] : samples) {
            // Image rows count from the top and samples from the bottom: in a capture 100 high, y
            // = 9 is row 90.
            const Pixel seen = image.at(x, image.height() - 1 - y);
            // A difference of 2 per channel allows for rounding in the blending.
            EXPECT_LE(
                std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)}), 2)
                << format("(%d, %d) is %d %d %d", x, y, seen.r, seen.g, seen.b);
        }
    }

    // Created after the base has set up the engine and destroyed before the base shuts it down.
    Window window{{.size = {200, 100}, .offscreen = true}};
};

TEST_F(DrawingTest, BlendingGreyAndCascade) {
    writePicture("half.png", {10, 10, {200, 100, 50, 128}});
    writePicture("whole.png", {10, 10, {200, 100, 50, 255}});
    scene().add(LayerColor::create({0, 0, 100}, 255));
    scene().add(Sprite::create("half.png"), {.at = {10, 10}});
    scene().add(Sprite::create("half.png"), {.at = {30, 10}})->setBlend(Blend::Additive);
    scene().add(Sprite::create("whole.png"), {.at = {50, 10}})->setGrey(true);
    Node* faded = scene().add(Node::create());
    faded->setOpacity(0);
    faded->add(Sprite::create("whole.png"), {.at = {70, 10}, .color = Colors::Red});
    // Half opacity over the blue 100 gives 100, 50 and 25 + 50 = 75; adding keeps the whole
    // background, so blue is 25 + 100 = 125. Grey weighs the channels by about 0.3, 0.59 and 0.11,
    // which gives 124. The last sprite ignores its parent's zero opacity because cascading is
    // still off.
    expectPixels(
        {{10, 10, {100, 50, 75}}, {30, 10, {100, 50, 125}}, {50, 10, {124, 124, 124}}, {70, 10, {200, 0, 0}}});

    faded->setCascadeOpacity(true);
    expectPixels({{70, 10, {0, 0, 100}}});
}

TEST_F(DrawingTest, PicturesAreUprightAndFlip) {
    Image image(10, 10, kRed);
    image.at(0, 0) = kGreen;
    writePicture("mark.png", image);
    Sprite* sprite = scene().add(Sprite::create("mark.png"), {.anchor = Anchor::BottomLeft});
    // The green pixel is in the picture's top left corner, so it must appear at height 9 and not
    // at 0. Flipping moves it from column 0 to 9.
    expectPixels({{0, 9, Colors::Green}, {0, 0, Colors::Red}});
    sprite->setFlipX(true);
    expectPixels({{9, 9, Colors::Green}, {0, 9, Colors::Red}});
}

TEST_F(DrawingTest, ANineSliceKeepsItsBorders) {
    writePicture("panel.png", framed(kRed, kGreen));
    scene().add(NineSlice::create("panel.png", {}, {100, 60}), {.at = kMiddle});
    // The panel covers x 50 to 149 and y 20 to 79. Its border must stay 4 pixels wide, so it is
    // still red at x = 53 and y = 76, while the centre alone is stretched.
    expectPixels({{49, 50, Colors::Black},
                  {50, 50, Colors::Red},
                  {53, 50, Colors::Red},
                  {70, 50, Colors::Green},
                  {100, 76, Colors::Red},
                  {100, 65, Colors::Green},
                  {149, 20, Colors::Red}});
}

TEST_F(DrawingTest, ClippingFollowsTheStencilsAlphaInvertsAndNests) {
    writePicture("hole.png", framed({}, kGreen));
    // The stencil covers x 70 to 129. Its middle part takes in one transparent pixel on each side,
    // and stretching widens that, so x = 71 lies inside the shape but on a transparent place.
    const auto stencil = NineSlice::create("hole.png", {3, 3, 6, 6}, {60, 60});
    stencil->setPosition(kMiddle);
    ClippingNode* clip = scene().add(ClippingNode::create(stencil));
    clip->add(LayerColor::create(Colors::Red, 255));
    expectPixels({{100, 50, Colors::Red}, {71, 50, Colors::Red}, {60, 50, Colors::Black}});

    // Above, the whole shape let the layer through. With a threshold, transparent places of the
    // stencil no longer count, so x = 71 turns black.
    clip->setAlphaThreshold(0.05f);
    expectPixels({{100, 50, Colors::Red}, {71, 50, Colors::Black}});

    // Now the layer shows everywhere but in the opaque middle, and the nested clip must obey both
    // stencils: green only left of x = 100 and outside that middle.
    clip->setInverted(true);
    ClippingNode* leftHalf = clip->add(ClippingNode::create(LayerColor::create(Colors::White, 255, {100, 100})));
    leftHalf->add(LayerColor::create(Colors::Green, 255));
    // Drawn after both clips. Its sample at x = 150 lies outside the nested stencil, so it would
    // be missing if that clip were still in force.
    scene().add(LayerColor::create(Colors::Cyan, 255, {200, 5}));
    expectPixels(
        {{95, 50, Colors::Black}, {71, 50, Colors::Green}, {150, 50, Colors::Red}, {150, 2, Colors::Cyan}});
}

TEST_F(DrawingTest, TheViewIsCentredBetweenBarsAndScissorsFollowIt) {
    struct Peephole : Node {
        void drawTree(Renderer& renderer) override {
            // Given in design units, and popped after the children so that later nodes are not cut
            // by it.
            renderer.pushScissor({10, 10, 10, 10});
            Node::drawTree(renderer);
            renderer.popScissor();
        }
    };
    director().setDesignResolution({50, 50}, ResolutionPolicy::ShowAll);
    scene().add(LayerColor::create(Colors::Red, 255, {500, 500}));
    scene().add(make<Peephole>())->add(LayerColor::create(Colors::Green, 255));
    // 50 x 50 fits into 200 x 100 at scale 2, so the view spans x 50 to 149 and even the oversized
    // red layer must leave the bars black. The scissor from 10 to 20 becomes x 70 to 89 and y 20
    // to 39 in the window.
    expectPixels({{49, 50, Colors::Black},
                  {50, 50, Colors::Red},
                  {150, 50, Colors::Black},
                  {69, 30, Colors::Red},
                  {70, 20, Colors::Green},
                  {89, 39, Colors::Green},
                  {89, 40, Colors::Red}});
}

TEST_F(DrawingTest, ProgressTimersShowTheirShare) {
    writePicture("gauge.png", {40, 40, kRed});
    // A quarter of 40 pixels, filled from the bottom: y = 9 is the last red row and 10 the first
    // black one.
    scene().add(ProgressTimer::createBar("gauge.png", {1, 0}, {0, 1}), {.at = {20, 20}})->setPercentage(25);
    ProgressTimer* dial = scene().add(ProgressTimer::createRadial("gauge.png"), {.at = kMiddle});
    dial->setPercentage(30);
    // For the dial, 30 percent is 108 degrees clockwise from the top. (118, 47) lies at about 98
    // degrees and is filled; (110, 40) at about 135 is not.
    expectPixels({{1, 9, Colors::Red},
                  {1, 10, Colors::Black},
                  {118, 68, Colors::Red},
                  {118, 47, Colors::Red},
                  {110, 40, Colors::Black},
                  {90, 60, Colors::Black}});
    dial->setReversed(true);
    // Reversed, the same share runs anticlockwise, so the upper left is filled and the upper right
    // is empty.
    expectPixels({{90, 60, Colors::Red}, {110, 60, Colors::Black}});
}

TEST_F(DrawingTest, TextKeepsItsColourInsideItsOutline) {
    scene().add(Label::create("I", 80), {.at = kMiddle, .color = Colors::Green})->setOutline(Colors::Red, 4);
    // The samples cross the stem of the letter: the fill in the middle, the outline on both sides
    // and the empty background further out.
    expectPixels(
        {{100, 50, Colors::Green}, {94, 50, Colors::Red}, {105, 50, Colors::Red}, {85, 50, Colors::Black}});
}

TEST_F(DrawingTest, APictureCutShortIsLoggedWhenDrawn) {
    writePicture("cut.png", framed(kRed, kGreen));
    // The PNG signature and header chunk take 33 bytes, so 45 keep the size but lose the pixels.
    // The sprite therefore knows its width of 12, and the fault shows only when it is drawn.
    writeFile("cut.png", files::read("cut.png")->substr(0, 45));
    EXPECT_EQ(scene().add(Sprite::create("cut.png"))->width(), 12);
    expectPixels({{1, 1, Colors::Black}});
    EXPECT_TRUE(loggedErrorAbout("cut.png"));
}

}  // namespace
}  // namespace engine

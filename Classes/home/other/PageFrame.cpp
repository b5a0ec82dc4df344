/*
 * Supplies the shared look of pages and their lists: backdrop, side column, title bar, row plates
 * and tab marker. The functions add nodes straight to what they are given and keep no state;
 * positions are shifted by game().edgeOffset where the layout needs it.
 */
#include "home/other/PageFrame.h"

#include "core/GlobalData.h"

namespace kvor {

void addPageFrame(Node& page, Ordinal backdropZ) {
    page.add(NineSlice::create("1a026.png", {}, winSize()), {.at = winSize().centre(), .z = backdropZ});
    page.add(NineSlice::create("1d004.png", {40, 45, 50, 45}, {116, 550}), {.at = {902 + game().edgeOffset, 365}});
    game().CreateEdgeForAndroid(&page);
}

void addPageHeader(Node& page, Ordinal title, Color titleColor) {
    const float left = game().edgeOffset;
    const float top = winSize().height;
    const float barY = top - 28;
    page.add(Sprite::create("3c002_1.png"), {.at = {left + 160, barY}});
    page.add(Sprite::create("3c002_2.png"), {.at = {left + 500, barY}, .z = -1})->setScaleX(1.5f);
    page.add(Sprite::create("3c002_3.png"), {.at = {winSize().width - left - 127, barY}});
    page.add(Sprite::create("6a001.png"), {.at = {left, top}, .anchor = Anchor::TopLeft, .z = 1});
    page.add(Label::create(text(title), 30), {.at = {left + 135, top - 35}, .color = titleColor, .z = 2});
}

Size addRowPlate(Node& row, bool lit) {
    constexpr Color kUnlit{90, 90, 90};
    constexpr float kOverlap = 1;
    // Starting at the overlap puts the first piece at x 0. If it is 100 wide, the next begins at
    // 99, which hides the seam, and the width returned is the right edge of the last piece.
    Size size{kOverlap, 0};
    for (const char* picture : {"1f003_1.png", "1f003_2.png", "1f003_3.png"}) {
        const Sprite* piece = row.add(Sprite::create(picture), {.at = {size.width - kOverlap, 0},
                                                                .anchor = Anchor::BottomLeft,
                                                                .color = lit ? Colors::White : kUnlit});
        size = {piece->boundingBox().maxX(), piece->height()};
    }
    return size;
}

Ref<Sprite> makeTabMarker() {
    auto marker = Sprite::create("1d001.png");
    // Fades to about half and back, one second a round, for as long as the marker exists.
    marker->runAction(act::forever(act::sequence({act::fadeTo(0.5f, 127), act::fadeTo(0.5f, 255)})));
    return marker;
}

Point sideButtonPosition(int index) {
    // Index 0 is at y 585 and index 2 at 385.
    return {905 + game().edgeOffset, 585 - 100 * index};
}

}  // namespace kvor

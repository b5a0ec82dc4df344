/*
 * Draws a picture as a grid of three by three slices. Each axis is handled alone: cutPicture finds
 * the four cuts in the picture, stretch moves them to the node's length with the borders unscaled
 * where they fit, and draw pairs the two sets slice by slice.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Where the three slices of one axis begin and end.
using Cuts = std::array<float, 4>;

Cuts cutPicture(float length, float centreStart, float centreEnd) {
    const float start = std::clamp(centreStart, 0.f, length);
    // Clamping keeps the cuts in ascending order within the picture, so a centre that reaches
    // outside it cannot give a slice a negative size.
    return {0, start, std::clamp(centreEnd, start, length), length};
}

// The borders shrink when there is no room for both.
Cuts stretch(const Cuts& cuts, float length) {
    const float first = cuts[1];
    const float last = cuts[3] - cuts[2];
    // Borders of 20 and 30 in a length of 25 shrink by half to 10 and 15, which leaves the middle
    // slice empty.
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

}  // namespace

Ref<NineSlice> NineSlice::create(const std::string& picture, Rect centre) {
    auto node = make<NineSlice>();
    node->picture_ = findPicture(picture);
    const Size size = node->picture_.size();
    // Whole thirds leave the remainder to the middle: a width of 10 is cut into 3, 4 and 3.
    const Size third{std::floor(size.width / 3), std::floor(size.height / 3)};
    const Rect middleThird{third.width, third.height, size.width - 2 * third.width, size.height - 2 * third.height};
    node->centre_ = centre == Rect{} ? middleThird : centre;
    node->setAnchor(Anchor::Centre);
    node->setContentSize(size);
    return node;
}

Ref<NineSlice> NineSlice::create(const std::string& picture, Rect centre, Size size) {
    auto node = create(picture, centre);
    node->setContentSize(size);
    return node;
}

void NineSlice::draw(Renderer& renderer) {
    const Size size = contentSize();
    if (size.width <= 0 || size.height <= 0 || !renderer.isInView({{}, size}))
        return;
    const Cuts fromX = cutPicture(picture_.size().width, centre_.minX(), centre_.maxX());
    const Cuts fromY = cutPicture(picture_.size().height, centre_.minY(), centre_.maxY());
    const Cuts toX = stretch(fromX, size.width);
    const Cuts toY = stretch(fromY, size.height);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                             fromY[row + 1] - fromY[row]};
            // Cuts count down from the top while the node's y goes up, hence the flip: in a height
            // of 100, a top row from 0 to 20 is drawn at y 80.
            renderer.drawPicture(picture_.part(slice), {toX[column], size.height - toY[row + 1],
                                                        toX[column + 1] - toX[column], toY[row + 1] - toY[row]});
        }
    }
}

}  // namespace engine

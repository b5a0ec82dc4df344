/*
 * Draws the share of a picture that a percentage stands for, as a cropped rectangle or as a fan of
 * triangles around the centre, worked out anew in each draw.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kFull = 100;

}  // namespace

Ref<ProgressTimer> ProgressTimer::createBar(const std::string& picture, Point midpoint, Point changeRate) {
    auto timer = make<ProgressTimer>();
    timer->picture_ = findPicture(picture);
    timer->midpoint_ = midpoint;
    timer->changeRate_ = changeRate;
    timer->setAnchor(Anchor::Centre);
    timer->setContentSize(timer->picture_.size());
    return timer;
}

Ref<ProgressTimer> ProgressTimer::createRadial(const std::string& picture) {
    auto timer = createBar(picture, Anchor::Centre, {});
    timer->radial_ = true;
    return timer;
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::draw(Renderer& renderer) {
    if (radial_)
        drawSector(renderer);
    else
        drawBar(renderer);
}

void ProgressTimer::drawBar(Renderer& renderer) const {
    const Size whole = picture_.size();
    const float missing = 1 - percentage_ / kFull;
    // Width 200 at 25 percent with a rate of 1 shows 50, and a midpoint of 0.5 puts that at x =
    // 75; a rate of 0 keeps the full length.
    const Size shown{whole.width * (1 - changeRate_.x * missing), whole.height * (1 - changeRate_.y * missing)};
    const Rect rect{{(whole.width - shown.width) * midpoint_.x, (whole.height - shown.height) * midpoint_.y},
                    shown};
    // The rect counts up from the bottom, the part down from the top: of height 100, a bar from 0
    // to 40 starts 60 down.
    renderer.drawPicture(picture_.part({{rect.minX(), whole.height - rect.maxY()}, shown}), rect);
}

// A fan of up to eight triangles, none of which spans a corner of the picture.
void ProgressTimer::drawSector(Renderer& renderer) const {
    constexpr float kEighthTurn = 45;
    const Point centre = picture_.size().centre();
    const auto onEdge = [&](float degrees) {
        const Point ray{std::sin(toRadians(reversed_ ? -degrees : degrees)), std::cos(toRadians(degrees))};
        // Dividing by the longer component puts the ray's end on a square of half-side 1.
        const Point onSquare = ray / std::max(std::abs(ray.x), std::abs(ray.y));
        return centre + Point{onSquare.x * centre.x, onSquare.y * centre.y};
    };
    const float sweep = 360 * percentage_ / kFull;
    // 30 percent sweeps 108 degrees, in triangles ending at 45, 90 and 108.
    for (float from = 0; from < sweep; from += kEighthTurn)
        renderer.drawPictureTriangle(picture_, {centre, onEdge(from), onEdge(std::min(from + kEighthTurn, sweep))});
}

}  // namespace engine

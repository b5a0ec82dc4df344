/*
 * Builds the border of a card strip from pictures and sets a filter bar on it. The constructor
 * places the rails first, because the bar's height is taken from the left rail, then creates the
 * filters and fills in the current choices. A choice made in a popup goes straight to the owner's
 * onChoice; the frame itself does not react to it, and showCurrentChoices lets the owner bring the
 * bar up to date.
 */
#include "collection/strip/StripFrame.h"

#include "collection/filter/FilterBar.h"
#include "collection/filter/UIScreening.h"
#include "core/GlobalData.h"
#include "core/widgets/Layout.h"

namespace kvor {
namespace {

constexpr auto kRail = "1d006_1.png";
constexpr const char* kBarPieces[] = {"1d006_2.png", "1d006_3.png", "1d006_4.png"};
constexpr auto kBarEnd = "1d006_5.png";

constexpr float kRailBottom = 100;
constexpr float kBarAboveRailCentre = 96;
constexpr float kBarEndY = 306;
constexpr float kBarEndStretch = 1.00684f;

}  // namespace

StripFrame::StripFrame(Callback<int> onChoice, Ordinal popupZ, Callback<ScreeningType> onPopup)
    : onChoice_(std::move(onChoice)), onPopup_(std::move(onPopup)), popupZ_(popupZ) {
    const float barY = buildRailsAndBar();
    const float left = game().edgeOffset;
    const FilterBar::Places places{.firstTab = {left + 62, barY - 3},
                                   .tabSpacing = 64,
                                   .starButton = {left + 445, barY},
                                   .buttonSpacing = 138,
                                   .sortButton = true};
    filters_ = add(make<FilterBar>(places, onChoice_, Callback<ScreeningType>{this, &StripFrame::openPopup}));
    showCurrentChoices();
}

float StripFrame::buildRailsAndBar() {
    const float left = game().edgeOffset;
    const float right = winSize().width - left;
    Sprite* leftRail = add(Sprite::create(kRail), {.at = {left, kRailBottom}, .anchor = Anchor::BottomLeft});
    leftRail->setFlipX(true);
    add(Sprite::create(kRail), {.at = {right, kRailBottom}, .anchor = Anchor::BottomRight});
    railTop_ = leftRail->boundingBox().maxY();

    const float barY = leftRail->boundingBox().centre().y + kBarAboveRailCentre;
    // The pieces are chained from the left rail on, so a picture of another width shifts those
    // after it.
    const Node* previous = leftRail;
    for (const char* picture : kBarPieces) {
        Sprite* piece = add(Sprite::create(picture), {.at = {0, barY}});
        placeAfter(*piece, *previous);
        previous = piece;
    }
    const auto end = Sprite::create(kBarEnd);
    // If the right rail begins at x 940 and the end piece is 40 wide, its centre comes to 921, so
    // it overlaps the rail by 1 even before stretching.
    add(end, {.at = {right - leftRail->width() - end->width() / 2 + 1, kBarEndY}})->setScaleX(kBarEndStretch);
    return barY;
}

void StripFrame::showCurrentChoices() {
    using enum ScreeningType;
    for (const ScreeningType type : {Kind, Star, Country, Sort})
        filters_->showChoice(currentChoice(type));
}

void StripFrame::openPopup(ScreeningType type) {
    const auto popup = UIScreening::create();
    popup->initWithScreeningType(onChoice_, type);
    // Added to the scene and not to this node, so popupZ_ ranks it among the scene's other
    // children.
    runningScene().add(popup, {.at = {game().edgeOffset, 0}, .z = popupZ_});
    onPopup_(type);
}

}  // namespace kvor

/*
 * Builds a card fragment from a clipped picture, a frame over it, and marks: a badge, a row of
 * stars and an optional count. The marks are children found again by their tags, which is how they
 * can be hidden or resized later. Whenever the node is scaled, `fitMarks` gives them the opposite
 * scale, so that they stay readable on a small fragment.
 */
#include "collection/produce/CardFragment.h"

#include "cards/CardStars.h"
#include "core/GlobalData.h"
#include "core/widgets/CCard.h"
#include "engine/scene/ClippingNode.h"
#include "engine/text/BitmapLabel.h"
#include "home/bars/ResourceIcons.h"

namespace kvor {
namespace {

constexpr const char* kResourceImages[] = {"5a001", "5a003"};
constexpr auto kFrame = "1e_kuang.png";
constexpr auto kStar = "1e_star1.png";
constexpr auto kStarToGain = "1e_star2.png";
constexpr auto kCountFont = "fonts/Num1.fnt";

constexpr Size kPictureSize{294, 312};
constexpr Rect kFrameArea{12, 60, 297, 318};
constexpr float kStencilThreshold = 0.01f;
constexpr Point kBadgeAt{20, 365};
constexpr float kBadgeScale = 0.8f;
constexpr int kLeastQualityWithBadge = 3;
constexpr Point kStarsAt{50, 90};
constexpr Point kFirstStar{0, 9};
constexpr float kStarSpacing = 23;
/// Beyond this, five stars would reach over the frame.
constexpr float kLargestStarScale = 2.35f;
constexpr Point kCountAt{290, 320};

namespace Mark {
enum : int { Badge = 1, Stars = 2, Count = 3 };
}

}  // namespace

Ref<CardFragment> CardFragment::create(int cardId) {
    return makeInitialised<CardFragment>(cardId);
}

bool CardFragment::init(int cardId) {
    cardId_ = cardId;
    setContentSize(CCard::kSize);
    setAnchor(Anchor::Centre);
    // Ids 1 and 2 pick the resource images at index 0 and 1 and return before the card table is
    // asked, so they get neither badge nor stars.
    if (cardId >= 1 && cardId <= std::ssize(kResourceImages)) {
        addFramedPicture(kResourceImages[cardId - 1]);
        return true;
    }

    const xmlCard* record = game().GetCardInfoByID(cardId);
    if (!record)
        return false;
    addFramedPicture(record->Image);
    // The badge is added for low rarities too, but hidden.
    add(Sprite::create(ResourceIcon::Fragment), {.at = kBadgeAt, .anchor = Anchor::TopLeft, .tag = Mark::Badge})
        ->setVisible(record->Rarity >= kLeastQualityWithBadge);
    createStar(record->Rarity, starsToGain(record->Rarity, record->Set, record->UpdateCard));
    return true;
}

// The frame image serves twice: stretched as the stencil that cuts the picture, then drawn over it
// as the visible border. The picture shows where the stencil's alpha is above the threshold.
void CardFragment::addFramedPicture(const std::string& image) {
    ClippingNode* window =
        add(ClippingNode::create(NineSlice::create(kFrame, {}, kPictureSize)), {.at = contentSize().centre()});
    window->setAlphaThreshold(kStencilThreshold);
    window->add(Sprite::create("artresource/2/" + image + ".png"));
    add(NineSlice::create(kFrame, {}, kFrameArea.size), {.at = kFrameArea.origin, .anchor = Anchor::BottomLeft});
}

void CardFragment::createStar(int stars, int toGain) {
    Node* row = add(Node::create(), {.at = kStarsAt, .tag = Mark::Stars});
    for (int star = 0; star < stars; ++star) {
        // The stars still to be gained come last: with 5 stars and 2 to gain, the first three use
        // `kStar` and the last two `kStarToGain`.
        row->add(Sprite::create(star < stars - toGain ? kStar : kStarToGain),
                 {.at = kFirstStar + Point{kStarSpacing * star, 0}});
    }
}

// Each call adds a new label and leaves an earlier one in place, so call it once per fragment. The
// new label is fitted at once, because the node may already be scaled.
void CardFragment::setShowNum(int count) {
    if (count < 1)
        return;
    add(BitmapLabel::create(format("x%d", count), kCountFont),
        {.at = kCountAt, .anchor = Anchor::Right, .z = 1, .tag = Mark::Count});
    fitMarks();
}

void CardFragment::hideFragmentIcon() {
    if (Node* badge = childByTag(Mark::Badge))
        badge->setVisible(false);
}

void CardFragment::setScale(float scale) {
    Node::setScale(scale);
    fitMarks();
}

void CardFragment::fitMarks() {
    // A scale of zero would mean a division by zero. The marks keep their old scale until the next
    // call with another value.
    if (scale() == 0)
        return;
    for (const auto& child : children()) {
        if (child->tag() == Mark::Badge)
            child->setScale(kBadgeScale / scale());
        else if (child->tag() == Mark::Stars)
            child->setScale(std::min(1 / scale(), kLargestStarScale));
        else if (child->tag() == Mark::Count)
            child->setScale(1 / scale());
    }
}

}  // namespace kvor

/*
 * Builds, scales, tints and removes the visible parts of a card. The parts are children of
 * faceSprite and are found again by tag, so a missing tag means the part has still to be built.
 * setCardVisible has buildFace add what is missing or tearDownFace free the picture, icons and
 * skill frames, and then hides the stats this kind of card does not use. setScale resizes the face
 * and scales stars, copy count and skill frame against it. The small and the large skill layout
 * replace each other, as both start with removeSkillImages.
 */
#include <algorithm>

#include "cards/CardStars.h"
#include "cards/card.h"
#include "engine/render/Pictures.h"

namespace kvor {
namespace {

constexpr auto kResourceFrame = "2a003.png";
constexpr auto kCountdownIcon = "2b002.png";
constexpr auto kAttackIcon = "2b003.png";
constexpr auto kHpIcon = "2b004a.png";
constexpr auto kSkillFrame = "2b005.png";
constexpr auto kStarToGain = "2b006a.png";
constexpr auto kStar = "2b006b.png";

constexpr int kIconsZ = 1;
constexpr float kStatIconScale = 1.5f;
constexpr Point kAttackIconAt{31, 28};
constexpr Point kHpIconAt{card::faceWidth - 25, 32};
constexpr Point kCountdownIconAt{card::faceWidth - 37, card::faceHeight - 36};
constexpr Point kKindIconAt{46, card::faceHeight - 36};
constexpr float kAttackLabelGap = 10;
constexpr Point kFirstStarAt{35, card::faceHeight - 87};
constexpr float kStarSpacing = 31;
/// Stars look at least and at most this large, whatever the card's scale.
constexpr float kSmallestStars = 0.35f;
constexpr float kLargestStars = 0.8f;
/// Skill icons keep their full size down to a card of the hand's scale.
constexpr float kLargestSkillScale = 1 / 0.37f;

constexpr float kSkillsRightMargin = 18;
constexpr float kSkillsBottom = 71;
constexpr float kSkillIconSpacing = 35;
constexpr float kSkillRowSpacing = 38;
constexpr float kNarrowestSkillFrame = 98;
constexpr float kSkillIconsPadding = 20;
constexpr float kSkillRowPadding = 60;
constexpr float kSkillTextIndent = 16;
// A row adds 60 to its text and ends 18 from the right edge, so text of this width makes a row
// that just reaches the left edge of the face.
constexpr float kWidestSkillText = card::faceWidth - kSkillsRightMargin - kSkillRowPadding;
constexpr float kSkillTextSize = 24;
constexpr float kLargeStatSize = 60;
constexpr float kLargeStatStretch = 1.2f;

constexpr int kFadeAction = 1000;
constexpr Color kGreyedOut{100, 100, 100};

NineSlice* addSkillFrame(Sprite& face, int tag, float y) {
    return face.add(NineSlice::create(kSkillFrame),
                    {.at = {face.width() - kSkillsRightMargin, y}, .anchor = Anchor::BottomRight, .tag = tag});
}

// Takes the wanted width but not less than 98: two icons 30 wide ask for 2 * 30 + 20 = 80 and
// still get 98.
void widenSkillFrame(NineSlice& frame, float width) {
    frame.setContentSize({std::max(width, kNarrowestSkillFrame), frame.height()});
}

// Stops the action tagged kFadeAction first, as it could go on changing the part after the new
// opacity is set. Parts hidden on purpose are shown too.
void showWithOpacity(Node& part, int opacity) {
    part.stopActionByTag(kFadeAction);
    part.setOpacity(opacity);
    part.setVisible(true);
}

}  // namespace

// A reward card does not go through init, so it has no stat labels and no skills. Methods that
// read those labels need a card from create.
Ref<card> card::createResCard(int resource) {
    auto reward = make<card>();
    Sprite& face = *reward->faceSprite;
    face.setPicture(kResourceFrame);
    face.setContentSize({faceWidth, faceHeight});
    // The centre is taken from the content size, so the size has to be set before this.
    face.add(Sprite::create(format("artresource/2/5a00%d.png", resource)), {.at = face.contentSize().centre()});
    return reward;
}

void card::setCardVisible(bool visible) {
    setVisible(visible);
    faceSprite->setVisible(visible);
    faceShown = visible;
    if (visible)
        buildFace();
    else
        tearDownFace();
    // Last, because icons that buildFace has just added may show stats this card does not use.
    hideUnusedStats();
}

void card::buildFace() {
    if (!faceSprite->childByTag(FaceTag::Picture)) {
        faceSprite->add(Sprite::create(image), {.at = faceSprite->contentSize().centre(), .tag = FaceTag::Picture});
    }
    // Battles lay their fields out again and again, and nothing in the icons changes once they are there.
    if (!faceSprite->childByTag(FaceTag::Icons)) {
        Node& icons = *faceSprite->add(Node::create(), {.z = kIconsZ, .tag = FaceTag::Icons});
        buildStatIcons(icons);
        buildStars(icons);
    }
    // Only the small layout has this tag. Rows of the large layout do not count, so building the
    // face swaps them for the small frame.
    if (!faceSprite->childByTag(FaceTag::SkillFrame))
        setSkillImageForSmall();
    // New stars and a new skill frame still have to be fitted to the scale the face already has.
    setScale(faceSprite->scale());
}

void card::buildStatIcons(Node& icons) {
    const Sprite* attackIcon = icons.add(
        Sprite::create(kAttackIcon), {.at = kAttackIconAt, .scale = kStatIconScale, .tag = FaceTag::AttackIcon});
    icons.add(Sprite::create(kHpIcon), {.at = kHpIconAt, .scale = kStatIconScale, .tag = FaceTag::HpIcon});
    icons.add(Sprite::create(kCountdownIcon), {.at = kCountdownIconAt, .tag = FaceTag::CountdownIcon});
    icons.add(Sprite::create(isUnit() ? attackType + ".png" : format("2b001_%d.png", getCardType())),
              {.at = kKindIconAt, .tag = FaceTag::KindIcon});
    if (isLeader() || cardType == CardType::Tactic)
        hideIcon(FaceTag::CountdownIcon);

    // Moves the label from the x that buildLabels gave it to just right of the icon: an icon width
    // of 40 gives 31 + 20 + 10 = 61.
    attackLabel->setPositionX(kAttackIconAt.x + attackIcon->width() / 2 + kAttackLabelGap);
}

void card::buildStars(Node& icons) {
    // Of 4 stars with 1 still to gain, stars 0 to 2 get kStar and star 3 gets kStarToGain.
    const int gained = quality - starsToGain(quality, set, updateCardId);
    for (int star = 0; star < quality; ++star) {
        icons.add(Sprite::create(star < gained ? kStar : kStarToGain),
                  {.at = kFirstStarAt - Point{0, kStarSpacing * star}, .tag = FaceTag::Star});
    }
}

// Leaves the labels in place, because the stats of a hidden card are still read from their text.
void card::tearDownFace() {
    faceSprite->removeChildByTag(FaceTag::Icons);
    if (Node* picture = faceSprite->childByTag(FaceTag::Picture)) {
        picture->removeFromParent();
        uncachePicture(image);
    }
    removeSkillImages();
}

void card::setScale(float scale) {
    faceSprite->setScale(scale);
    // Guards the divisions by scale below. Stars, copy count and skill frame then keep their last
    // scale.
    if (scale <= 0)
        return;
    if (const Node* icons = faceSprite->childByTag(FaceTag::Icons)) {
        // The clamp limits the final size, and the division cancels the face's own scale. At 0.2 a
        // star gets 0.35 / 0.2 = 1.75 and ends at 0.35; at 1 it gets 0.8; at 0.5 it gets 1 and
        // simply follows the face.
        const float starScale = std::clamp(scale, kSmallestStars, kLargestStars) / scale;
        for (const auto& icon : icons->children()) {
            if (icon->tag() == FaceTag::Star)
                icon->setScale(starScale);
        }
    }
    if (numberLabel)
        numberLabel->setScale(1 / scale);
    setSkillScale(1 / scale);
}

// Takes the inverse of the face's scale. At 0.5 the frame gets 2 and its icons show at full size;
// at 0.2 it gets about 2.7 instead of 5 and so shrinks with the face. Rows of the large layout
// have another tag and are left alone.
void card::setSkillScale(float scale) {
    if (Node* frame = faceSprite->childByTag(FaceTag::SkillFrame))
        frame->setScale(std::min(scale, kLargestSkillScale));
}

std::vector<const Skill*> card::shownSkills() const {
    std::vector<const Skill*> shown;
    for (const auto& skill : skills) {
        if (!skill->environmentSkill)
            shown.push_back(skill);
    }
    return shown;
}

void card::removeSkillImages() {
    faceSprite->removeChildByTag(FaceTag::SkillFrame);
    // Large rows share one tag, so they are removed one by one until none is found.
    while (Node* row = faceSprite->childByTag(FaceTag::SkillRow))
        row->removeFromParent();
}

void card::setSkillImageForSmall() {
    removeSkillImages();
    const auto shown = shownSkills();
    if (shown.empty())
        return;
    NineSlice& frame = *addSkillFrame(*faceSprite, FaceTag::SkillFrame, kSkillsBottom);
    // A starting value only. buildFace calls setScale afterwards, which fits the frame to the
    // face.
    setSkillScale(kLargestSkillScale);
    const auto count = static_cast<float>(shown.size());
    float placesFromRight = count;
    for (const Skill* skill : shown) {
        const auto icon = Sprite::create(skill->iconPicture());
        widenSkillFrame(frame, count * icon->width() + kSkillIconsPadding);
        // Counts places down to 0 at the right end: with 3 skills the first icon is 70 left of the
        // last and the second 35. The frame width set just above is part of the sum, so even steps
        // need icons of one width.
        const float x = frame.width() - icon->width() / 2 - kSkillIconSpacing * --placesFromRight;
        frame.add(icon, {.at = {x, frame.height() / 2}});
    }
}

void card::setSkillImageForLarge() {
    removeSkillImages();
    for (Label* stat : {hpLabel, attackLabel}) {
        stat->setFontSize(kLargeStatSize);
        stat->setScaleX(1);
        stat->setScaleY(kLargeStatStretch);
    }
    const auto shown = shownSkills();
    // With 3 skills the rows sit at 71 + 76, 71 + 38 and 71, so the first skill is on top.
    auto rowsFromBottom = static_cast<float>(shown.size());
    for (const Skill* skill : shown) {
        NineSlice& row =
            *addSkillFrame(*faceSprite, FaceTag::SkillRow, kSkillsBottom + kSkillRowSpacing * --rowsFromBottom);
        const auto label = Label::create(getSkillDecsription(*skill), kSkillTextSize);
        const auto icon = Sprite::create(skill->iconPicture());
        label->setMaxWidth(kWidestSkillText);
        // A short text gets a narrower row. The width must be final before the icon is placed, as
        // the icon hangs on the row's right end.
        widenSkillFrame(row, std::min(label->width(), kWidestSkillText) + kSkillRowPadding);
        row.add(label, {.at = {kSkillTextIndent, row.height() / 2}, .anchor = Anchor::Left});
        row.add(icon, {.at = {row.width() - icon->width() / 2, row.height() / 2}});
    }
}

// Also shows parts that hideIcon or hideCountdown has hidden, so hideUnusedStats has to follow
// where they should stay away.
void card::setOpacity255(int opacity) {
    faceSprite->setOpacity(opacity);
    for (const auto& part : faceSprite->children()) {
        showWithOpacity(*part, opacity);
        if (part->tag() == FaceTag::SkillFrame || part->tag() == FaceTag::Icons) {
            for (const auto& icon : part->children())
                showWithOpacity(*icon, opacity);
        }
    }
}

void card::showPlainly() {
    faceSprite->setAnchor(Anchor::Centre);
    setOpacity255(255);
    hideUnusedStats();
    setCardNumber(0);
}

// Goes two levels down to reach icons and stars. Turning grey off paints everything white, so a
// stat gets its green or red back only when it is coloured again, as setLabelColor does.
void card::setCardGray(bool grey) {
    const Color tint = grey ? kGreyedOut : Colors::White;
    faceSprite->setColor(tint);
    for (const auto& part : faceSprite->children()) {
        part->setColor(tint);
        for (const auto& inner : part->children())
            inner->setColor(tint);
    }
}

}  // namespace kvor

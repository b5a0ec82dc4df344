/*
 * Draws one day of the attendance calendar and carries its claim from the tap to the display of
 * the reward. The constructor builds the parts that stay, then setState swaps the frame and glow
 * and shows or hides the mark and mask, and can be called again whenever the day changes. A tap on
 * a due day sends the request and leaves the cell in the shared pNet, through which the reply can
 * find it and call GetGain.
 */
#include "home/rewards/OneDay.h"

#include "core/GlobalData.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/RemindSprite.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/text/BitmapLabel.h"
#include "home/bars/ResourceIcons.h"
#include "home/unlock/UnLockLeader.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kSignedTitleText = 31107;
constexpr int kYouReceiveText = 31108;
constexpr int kBeforeDayText = 31117;
constexpr int kAfterDayText = 31118;

constexpr int kFirstRewardPicture = 2;
constexpr int kMaskOpacity = 150;
constexpr float kPressedScale = 0.9f;
constexpr float kInfoFontSize = 24;

// Offsets from the centre.
constexpr Point kAmountOffset{45, -30};
constexpr Point kMarkOffset{30, 30};
constexpr Point kGlowStart{-52, 47};
constexpr Point kGlowCorners[]{{-50, 45}, {50, 45}, {50, -45}, {-50, -45}};
constexpr float kGlowSecondsPerSide = 0.4f;

enum class Child { Frame = 0, Glow = 5 };
enum class Z { Frame = 0, Picture = 1, Marks = 2, Mask = 10, Glow = 11 };

// Cards never get here, since GetGain handles them first, so the default serves Gold alone.
const char* iconOf(TDayGain::Type type) {
    switch (type) {
        case TDayGain::Type::Money: return ResourceIcon::Money;
        case TDayGain::Type::Fragments: return ResourceIcon::Fragment;
        default: return ResourceIcon::Gold;
    }
}

}  // namespace

Ref<OneDay> OneDay::create(const TDayGain& gain) {
    return make<OneDay>(gain);
}

OneDay::OneDay(const TDayGain& gain) : gain_(gain) {
    setContentSize(kSize);
    setAnchor(Anchor::Centre);
    const Point centre = kSize.centre();
    // The picture's number follows the order of the reward types: Card is 2, which gives
    // nqd_04.png.
    picture_ = add(Sprite::create(format("nqd_%02d.png", kFirstRewardPicture + static_cast<int>(gain.type))),
                   {.at = centre, .z = Z::Picture});
    // A card's amount is its id, so it must not be printed as a quantity.
    if (gain.type != TDayGain::Type::Card)
        add(BitmapLabel::create(format("x%d", gain.amount), "fonts/Num1.fnt"),
            {.at = centre + kAmountOffset, .anchor = Anchor::Right, .scale = 0.7f, .z = Z::Marks});
    signedMark_ = add(Sprite::create("artresource/UI/5b001_b.png"), {.at = centre + kMarkOffset, .z = Z::Marks});
    mask_ = add(LayerColor::create(Colors::Black, kMaskOpacity, kSize), {.z = Z::Mask});
    setState(gain.state);
}

// The constructor calls this last, because the mark and the mask must exist by then. The frame and
// glow are found by tag and removed before new ones are added, so repeated calls do not pile them
// up.
void OneDay::setState(eDayState state) {
    using enum eDayState;
    gain_.state = state;
    const bool today = state == SignedToday || state == Due;
    removeChildByTag(Child::Frame);
    add(NineSlice::create(today ? "qd_kuang2.png" : "qd_kuang1.png", {}, kSize),
        {.at = kSize.centre(), .z = Z::Frame, .tag = Child::Frame});
    signedMark_->setVisible(state == SignedEarlier || state == SignedToday);
    mask_->setVisible(state == SignedEarlier);

    removeChildByTag(Child::Glow);
    if (state == Due)
        addGlow();
}

// The first move of the lap closes the loop: it leads from the last corner, bottom left, up to the
// top left. In the first lap it covers only the two points from kGlowStart. A full lap takes 4 x
// 0.4 = 1.6 seconds.
void OneDay::addGlow() {
    std::vector<Ref<Action>> lap;
    for (const Point corner : kGlowCorners)
        lap.push_back(act::moveTo(kGlowSecondsPerSide, kSize.centre() + corner));
    add(RemindSprite::createMyParticle(), {.at = kSize.centre() + kGlowStart, .z = Z::Glow, .tag = Child::Glow})
        ->runAction(act::forever(act::sequence(std::move(lap))));
}

void OneDay::setSelected(bool selected) {
    picture_->setScale(selected ? kPressedScale : 1);
}

void OneDay::Clicked() {
    if (gain_.state != eDayState::Due) {
        ShowInfo();
        return;
    }
    UIWaitingWindow::CreateWaitingWindow();
    service().AttendanceReward();
    // The static reference is weak, so it does not keep the cell alive if the calendar closes
    // before the reply.
    pNet = this;
}

void OneDay::ShowInfo() const {
    showNotice(text(kBeforeDayText) + std::to_string(gain_.day) + text(kAfterDayText));
}

void OneDay::GetGain() const {
    if (gain_.type == TDayGain::Type::Card) {
        UnLockLeader::reveal(gain_.amount, runningScene());
        return;
    }
    // The line is laid out around its own origin: the words end at 0, the icon begins there and
    // the amount starts at 30.
    const auto line = Node::create();
    line->add(Label::create(text(kYouReceiveText), kInfoFontSize), {.anchor = Anchor::Right});
    line->add(Sprite::create(iconOf(gain_.type)), {.anchor = Anchor::Left, .scale = 0.7f});
    line->add(Label::create(format("x%d", gain_.amount), kInfoFontSize), {.at = {30, 0}, .anchor = Anchor::Left});
    showMessageBox({.title = text(kSignedTitleText), .text = ""}, ZOrder::MessageBox)->AddInfo(line);
}

}  // namespace kvor

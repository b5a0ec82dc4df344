/*
 * Copies a card for fragments, with a cool-down between copies. `SetCopyState` switches the page
 * between two states: ready, with the price shown, and waiting, with a countdown in its place and
 * a button that offers a paid reset. A drop fills both slots with the same card, and `OnBtnUpdate`
 * locks the page and sends the request. The reply either plays the transformation, which ends in
 * `onTransformed`, or unlocks the page through `CopyCardError`.
 */
#include "collection/produce/UICopy.h"

#include "cards/card.h"
#include "collection/market/Shortages.h"
#include "collection/produce/WorkshopWidgets.h"
#include "core/player/UserInfo.h"
#include "core/text/Duration.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/bars/ResourceIcons.h"
#include "home/bars/TopBarInfo.h"
#include "home/bars/menuControll.h"
#include "home/tutorial/BeginnersGuide.h"
#include "server/Service.h"

namespace kvor {
namespace {

enum class CopyText { Done = 20187, ResetBeforePrice = 20189, ResetAfterPrice = 20190, CoolDown = 20191 };

constexpr auto kCopyButton = "1d023.png";
constexpr auto kResetButton = "1d024.png";
// Used for the question's text alone; the reset request carries no amount.
constexpr int kResetPrice = 300;
constexpr Point kCostFromCentre{-15, -20};
constexpr float kSin15Degrees = 0.258819f;

void ResetCopyTimeCallback(MenuItem* pressed) {
    if (isButton(pressed, BoxButton::First))
        return;
    UIWaitingWindow::CreateWaitingWindow();
    service().ResetCopyTime();
}

void offerReset() {
    showMessageBox(
        {.title = text(Text::NoticeTitle),
         .text = text(CopyText::ResetBeforePrice) + std::to_string(kResetPrice) + text(CopyText::ResetAfterPrice),
         .buttons = {text(Text::Cancel), text(Text::Ok)},
         .onButton = &ResetCopyTimeCallback},
        ZOrder::MessageBox);
}

void NoFragmentCakkback(MenuItem* pressed) {
    if (isButton(pressed, BoxButton::Second) && findScreen<menuControll>())
        openSalePage();
}

void NoDiamondCallback() {
    if (auto* bar = findScreen<menuControll>()) {
        // Set before the market is opened, so that the page is already chosen by then.
        game().marketPage = MarketPage::Recharge;
        bar->menuMarketCallBack();
    }
}

}  // namespace

Ref<UICopy> UICopy::create() {
    return makeInitialised<UICopy>();
}

bool UICopy::init() {
    if (!ownPlayer())
        return false;
    GlobalData::LoadResources(eResources::Copy);
    game().CreateEdgeForAndroid(this);
    buildTable({.slot = "1d021.png", .title = "1d022.png", .button = kCopyButton}, {this, &UICopy::OnBtnUpdate});
    buildCost();
    // A child of the page, not of the price panel it is centred on, so it can show while that
    // panel is hidden.
    coolDownLabel_ = add(Label::create("", kPriceSize), {.at = pricePanel_->position()});
    buildStrip(
        {.dragsFromArea = false, .scrollSteepness = kSin15Degrees, .countStyle = CardStrip::CountStyle::Plain});
    refreshCardArray();
    if (!BeginnersGuide::wasShown(GuideStep::CopyHint))
        BeginnersGuide::ShowGuide(GuideStep::CopyHint);
    // Comes last, as it touches the panel, the label and the button made above.
    SetCopyState(true);
    return true;
}

void UICopy::buildCost() {
    const Point centre = pricePanel_->contentSize().centre();
    costLabel_ = pricePanel_->add(Label::create("0", kPriceSize),
                                  {.at = centre + kCostFromCentre, .anchor = Anchor::BottomLeft});
    const auto icon = Sprite::create(ResourceIcon::Fragment);
    pricePanel_->add(icon, {.at = {icon->width(), centre.y}});
}

void UICopy::refreshCardArray() {
    strip().setStacks(stackCopies(filteredAndSorted(ownPlayer()->ownedCards.cards), KeptCopy::First));
}

void UICopy::onDroppedOnArea(card& dropped, Point /*at*/) {
    const int cost = dropped.getCopyCost();
    // A cost of 0 marks a card that can't be copied. Its right slot stays empty, and `OnBtnUpdate`
    // stops at the missing preview, since the fragment check lets a cost of 0 through.
    fillSlots(dropped.getCardID(), cost == 0 ? 0 : dropped.getCardID());
    SetFragmentLabel(cost);
    refreshCardArray();
}

void UICopy::SetFragmentLabel(int cost) {
    costLabel_->setText(GlobalData::NumberToString(cost));
    costLabel_->setColor(affordabilityColor(ownPlayer()->getFragment(), cost));
}

void UICopy::SetCopyState(bool possible) {
    copyPossible_ = possible;
    pricePanel_->setVisible(possible);
    coolDownLabel_->setVisible(!possible);
    setSwellingPicture(*button_, possible ? kCopyButton : kResetButton);
    // Stops the countdown's timer; the opposite case gets its timer from `SetWaitingTime`.
    if (possible)
        unschedule(&UICopy::timeUpdate);
}

void UICopy::SetWaitingTime(const std::vector<int>& time) {
    // Fewer than three numbers mean that there is no wait. Otherwise they are hours, minutes and
    // seconds: 1, 2, 3 stand for 3723 seconds.
    SetCopyState(time.size() < 3);
    if (copyPossible_)
        return;
    showCoolDown(time[0], time[1], time[2]);
    schedule(&UICopy::timeUpdate, {.interval = 1});
}

void UICopy::showCoolDown(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    // Worked out from the same parts as the text, so the label and the counter can't drift apart.
    secondsLeft_ = hours * kHour + minutes * kMinute + seconds;
    coolDownLabel_->setText(format("%s\n%02d:%02d:%02d", text(CopyText::CoolDown).c_str(), static_cast<int>(hours),
                                   static_cast<int>(minutes), static_cast<int>(seconds)));
}

void UICopy::timeUpdate() {
    // Checked before counting down, so 00:00:00 stays for one tick before copying is possible
    // again.
    if (secondsLeft_ <= 0)
        return SetCopyState(true);
    const std::int64_t left = secondsLeft_ - 1;
    // Splits the rest into clock parts: from 3600 seconds, one tick leaves 3599, shown as
    // 00:59:59.
    showCoolDown(left / kHour, left % kHour / kMinute, left % kMinute);
}

void UICopy::OnBtnUpdate() {
    // Tested before the slots, so during the cool-down a press offers the reset even with no card
    // chosen.
    if (!copyPossible_)
        return offerReset();
    if (!source_)
        return;
    if (ownPlayer()->getFragment() < source_->getCopyCost())
        return showFragmentShortage(&NoFragmentCakkback, ZOrder::UpperDialog);
    if (!preview_)
        return;
    setBusy(true);
    service().CopyCard(source_->getCardID());
    UIWaitingWindow::CreateWaitingWindow();
}

void UICopy::Server_CopyCardOK() {
    playTransformation();
}

void UICopy::ChangeFragementNumber(int newCount, int oldCount) {
    topBar_->ChangeFragment(oldCount, newCount, 1);
}

void UICopy::onTransformed() {
    // The price goes back to 0 until the next drop sets it again.
    SetFragmentLabel(0);
    refreshCardArray();
    showNotice(text(CopyText::Done));
}

void UICopy::CopyCardError() {
    // Undoes the lock from `OnBtnUpdate`, so the player can try again or drop another card.
    setBusy(false);
}

void UICopy::Server_NoDiamond() {
    showShortage(EMessageShortage::Gold, &NoDiamondCallback, ZOrder::UpperDialog);
}

}  // namespace kvor

/*
 * Shows the gifts for days of login as a strip that scrolls sideways, with a title, a reward and a
 * claim button or status in each cell. Cells read game().dailyLoginRewards by index whenever they
 * need a gift, so a replaced list is met by the null check that follows each giftAt. A claim sends
 * the gift's aimDays to the service, and OnGainOK marks that gift as claimed and reloads the
 * table. Pressing a resource shows a tip, while tapping a card opens its details.
 */
#include "home/rewards/DailyLogin.h"

#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UITips.h"
#include "engine/text/BitmapLabel.h"
#include "home/LobbyTexts.h"
#include "home/unlock/UnLockLeader.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kClaimText = 20251;
constexpr int kClaimedEarlierText = 20252;
constexpr int kTimesSignText = 20253;
constexpr int kFragmentsText = 20261;
constexpr int kClaimedTodayText = 20403;
constexpr int kTomorrowText = 20404;

constexpr Size kListSize{744, 315};
constexpr Point kListOffset{-382, -150.5f};
constexpr Size kGiftSize{180, 295};
constexpr int kWholeGiftsInView = 4;

constexpr float kFontSize = 22;
constexpr Color kTitleColor{217, 182, 20};
constexpr Point kTitlePosition{90, 300};
constexpr float kCardScale = 0.5f;
constexpr Rect kCardArea{10, 57.5f, 160, 220};
constexpr Point kAmountPosition{158, 84.5f};
constexpr Point kTipOffset{0, 50};
constexpr ButtonArt kClaimButton{"1c009_1.png", "1c009_2.png"};

/// A gift that is no card.
struct Resource {
    int cardKind;  ///< For `card::createResCard`.
    Ordinal name;
    int amount;
};

// Shows one kind only, in the order money, gold, fragments. A gift with money 500 and gold 10
// appears as 500 money, and one with neither counts as fragments whatever their number.
Resource resourceOf(const TDailyLogin& gift) {
    if (gift.money != 0)
        return {1, Text::Money, gift.money};
    if (gift.gold != 0)
        return {2, Text::Gold, gift.gold};
    return {3, kFragmentsText, gift.fragments};
}

bool isClaimable(const TDailyLogin& gift) {
    return gift.loginDays >= gift.aimDays && gift.state != TDailyLogin::kClaimed;
}

/// Null when a newer list has replaced the one that the popup shows.
const TDailyLogin* giftAt(int index) {
    const std::vector<TDailyLogin>& gifts = game().dailyLoginRewards;
    return index < std::ssize(gifts) ? &gifts[static_cast<std::size_t>(index)] : nullptr;
}

// With three login days, the gift for day 4 reads as tomorrow's and the one for day 5 has no text.
// A claimed gift for day 3 reads as claimed today, one for day 2 as claimed earlier.
std::string statusOf(const TDailyLogin& gift) {
    if (gift.loginDays < gift.aimDays)
        return gift.aimDays - 1 == gift.loginDays ? text(kTomorrowText) : "";
    if (gift.state == TDailyLogin::kClaimed)
        return text(gift.aimDays == gift.loginDays ? kClaimedTodayText : kClaimedEarlierText);
    return text(kClaimText);
}

void OnGetGain(MenuItem* sender) {
    // The tag is the gift's aimDays, not its place in the list, and OnGainOK looks the gift up by
    // the same number.
    service().SaveLoginGain(sender->tag());
}

void addReward(Node& cell, const TDailyLogin& gift) {
    const Placement place{.at = kCardArea.centre(), .scale = kCardScale};
    // A card id of 0 marks a gift of money, gold or fragments, which gets a picture and an amount.
    // If no card can be created for another id, the reward area stays empty.
    if (gift.cardId == 0) {
        const Resource resource = resourceOf(gift);
        cell.add(card::createResCard(resource.cardKind), place);
        cell.add(BitmapLabel::create(format("x%d", resource.amount), "fonts/Num1.fnt"),
                 {.at = kAmountPosition, .anchor = Anchor::BottomRight});
    } else if (const Ref<card> face = card::create(gift.cardId, me)) {
        face->setCardVisible(true);
        face->showPlainly();
        cell.add(face, place);
    }
}

void addClaimButton(Node& cell, const TDailyLogin& gift) {
    const auto button = makeButton(kClaimButton, OnGetGain);
    const Point position{kGiftSize.width / 2, button->height() / 2};
    // The button is built for each gift and hidden when there is nothing to claim. The status
    // label shares its position, so it serves as the button's caption or stands there alone.
    button->setVisible(isClaimable(gift));
    Menu* menu = cell.add(Menu::create());
    menu->setTouchPriority(TouchPriority::PopupRowMenu);
    menu->add(button, {.at = position, .tag = gift.aimDays});
    cell.add(Label::create(statusOf(gift), kFontSize), {.at = position});
}

}  // namespace

Ref<DailyLogin> DailyLogin::create() {
    return make<DailyLogin>();
}

DailyLogin::DailyLogin() : RewardPopup(eResources::DailyLogin, "ljdl.png") {
    table_ = add(TableView::create(this, kListSize, Direction::Horizontal),
                 {.at = inFrame(kListOffset), .z = Z::Controls});
    forwardTouchesTo(table_);
    // The load has to come first, because scrollToFirstClaimable looks through the cells it
    // builds.
    table_->reloadData();
    scrollToFirstClaimable();
}

void DailyLogin::scrollToFirstClaimable() {
    // Only a gift that the first load has built can move the list: one that lies further on stays out of view.
    for (const TableCell* cell : table_->visibleCells()) {
        const TDailyLogin* gift = giftAt(cell->index());
        if (!gift || !isClaimable(*gift))
            continue;
        // Four gifts of 180 fit whole into the width of 744, and the fifth shows only 24. For
        // index 4 beyondView is 1, which scrolls by -180 and brings that gift fully into view;
        // indexes 0 to 3 need no scrolling.
        if (const int beyondView = cell->index() + 1 - kWholeGiftsInView; beyondView > 0)
            table_->scrollBy(-kGiftSize.width * static_cast<float>(beyondView));
        return;
    }
}

void DailyLogin::OnGainOK(int aimDays, int cardId) {
    std::vector<TDailyLogin>& gifts = game().dailyLoginRewards;
    // The list may have been replaced since the claim was sent, so the gift is searched for by its
    // aimDays. If it is not found, the card and the notice below still follow.
    if (const auto gift = std::ranges::find(gifts, aimDays, &TDailyLogin::aimDays); gift != gifts.end()) {
        gift->state = TDailyLogin::kClaimed;
        // Comes after the change of state, so the rebuilt cell hides its button and shows the
        // claimed text.
        table_->reloadData();
        // Claiming the gift at the end of the list clears loginGainOpen, whether or not earlier
        // gifts have been claimed.
        if (std::next(gift) == gifts.end())
            game().loginGainOpen = false;
    }
    UnLockLeader::reveal(cardId, *this);
    showNotice(text(LobbyText::Claimed), ZOrder::UpperDialog);
}

int DailyLogin::numberOfCellsInTableView(TableView& /*table*/) {
    return static_cast<int>(game().dailyLoginRewards.size());
}

Size DailyLogin::cellSizeForTable(TableView& /*table*/) {
    return kGiftSize;
}

Ref<TableCell> DailyLogin::tableCellAtIndex(TableView& table, int index) {
    // If the list no longer reaches this index, the cell is returned empty.
    auto cell = table.emptyCell();
    if (const TDailyLogin* gift = giftAt(index)) {
        const std::string title = text(Text::OrdinalPrefix) + numberInWords(gift->aimDays) + text(LobbyText::Days);
        cell->add(Label::create(title, kFontSize), {.at = kTitlePosition, .color = kTitleColor});
        addReward(*cell, *gift);
        addClaimButton(*cell, *gift);
    }
    return cell;
}

// Card gifts get no tip here, as tableCellTouched opens their details instead. The tip is placed
// 50 above the touched point so that the finger does not cover it.
void DailyLogin::tableCellTouchBegan(TableCell& cell, Point inCell) {
    const TDailyLogin* gift = giftAt(cell.index());
    if (!gift || gift->cardId != 0)
        return;
    const Resource resource = resourceOf(*gift);
    UITips::CreateTips(cell.toWorldSpace(inCell) + kTipOffset,
                       text(resource.name) + text(kTimesSignText) + GlobalData::ToScienceNumber(resource.amount));
}

void DailyLogin::tableCellTouched(TableCell& cell, Point inCell) {
    const TDailyLogin* gift = giftAt(cell.index());
    // The card area spans x 10 to 170 and y 57.5 to 277.5 within the cell, so a tap on the title
    // or near the cell's lower edge does not open the details.
    if (gift && gift->cardId != 0 && kCardArea.contains(inCell))
        CardDetail::open(gift->cardId, cell.toWorldSpace(inCell));
}

// A tip lasts only while the finger rests: moving, lifting and cancelling each hide it before the
// base class handles the touch.
void DailyLogin::ccTouchMoved(const Touch& touch) {
    UITips::HideTips();
    RewardPopup::ccTouchMoved(touch);
}

void DailyLogin::ccTouchEnded(const Touch& touch) {
    UITips::HideTips();
    RewardPopup::ccTouchEnded(touch);
}

void DailyLogin::ccTouchCancelled(const Touch& touch) {
    UITips::HideTips();
    RewardPopup::ccTouchCancelled(touch);
}

}  // namespace kvor

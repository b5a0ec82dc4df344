/*
 * Lays out one column per card pool, with a timer board, a gold button and a money button, and
 * once a second brings the timer and the money button up to date with the pool's record. A press
 * stores the pool and the payment in `pool_` and `payment_`, then either opens the `Choose10Combo`
 * dialog or goes straight to `GoPick`. The dialog's answer ends in `GoPick` too, which reads those
 * two fields, so they must be set before it runs. `GoPick` decides whether the draw is free,
 * checks the funds, sends the request and puts up the waiting window.
 */
#include "collection/market/UIMarketRecruitment.h"

#include "collection/market/Choose10Combo.h"
#include "collection/market/Shortages.h"
#include "core/GlobalData.h"
#include "core/text/Duration.h"
#include "core/widgets/UITips.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/tutorial/BeginnersGuide.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTitleText = 30037;
constexpr int kFreeText = 30073;
constexpr int kUntilFreeText = 30074;
constexpr int kFreeLeftText = 31095;
constexpr int kUsedUpText = 31096;

struct PoolLook {
    const char* picture;
    ButtonArt button;
    int nameText;
    int tipText;
};

// Pools are numbered from 1, so pool n has its look at index n - 1.
constexpr std::array<PoolLook, UIMarketRecruitment::kPools> kPoolLooks{{
    {"5b002_a.png", {"5a004_a.png", "5a004_b.png"}, 20176, 20179},
    {"5b002_b.png", {"5a005_a.png", "5a005_b.png"}, 20177, 20180},
    {"5b002_c.png", kBuyButton, 20178, 20181},
}};

// In this pool a paid money draw asks for single or multi first; in the others the money button
// draws a single card at once.
constexpr int kPoolWithMoneyCombo = 2;
constexpr float kFirstColumn = 144;
constexpr float kColumnStep = 260;
constexpr float kFontSize = 20;
constexpr float kPriceSize = 26;
constexpr Point kTipOffset{30, 50};

// The order of the cases matters: a used-up allowance wins over a running countdown. With 5 free
// draws a day and 2 used, an ended countdown shows 3 left.
std::string timerText(const TDrawCard& pool) {
    if (pool.freeUsed >= pool.freePerDay)
        return text(kUsedUpText);
    const auto seconds = static_cast<int>(secondsUntilFreeDraw(pool));
    if (seconds > 0)
        return clockText(seconds) + text(kUntilFreeText);
    return text(kFreeLeftText) + std::to_string(pool.freePerDay - pool.freeUsed) + text(kTimesText);
}

}  // namespace

Ref<UIMarketRecruitment> UIMarketRecruitment::create() {
    return makeInitialised<UIMarketRecruitment>();
}

bool UIMarketRecruitment::init() {
    listenToTouches(TouchPriority::Page, Swallow::No);
    add(Label::create(text(kTitleText), kFontSize), {.at = winSize().at(0.5f, 0.85f), .z = 1});

    Menu* menu = add(Menu::create());
    // Stops at the first pool without a record, so the columns have no gaps: with records for 1
    // and 3 alone, just pool 1 is shown. `isFreeReady` relies on this when it takes pool n from
    // `columns_` at n - 1.
    for (int pool = 1; pool <= kPools && findPool(pool); ++pool)
        addColumn(pool, *findPool(pool), *menu);

    schedule(&UIMarketRecruitment::onUpdate, {.interval = 1});
    // The timers start out empty and `freeReady` false, so this call fills them in without waiting
    // for the first tick.
    onUpdate();
    return true;
}

void UIMarketRecruitment::addColumn(int pool, const TDrawCard& prices, Menu& menu) {
    const PoolLook& look = kPoolLooks.at(pool - 1);
    // Past the edge offset, pools 1, 2 and 3 stand at x 144, 404 and 664.
    const float x = game().edgeOffset + kFirstColumn + kColumnStep * static_cast<float>(pool - 1);
    const auto at = [x](float shareOfHeight) { return Point{x, winSize().height * shareOfHeight}; };
    const auto addButton = [&](Payment payment, Point position) {
        // The pool and the payment are captured by value, as the press comes long after this
        // method has returned.
        const MenuCallback pick{this, [this, pool, payment] { OnBtnPickCard(pool, payment); }};
        return menu.add(makeStretchedButton(look.button, kPriceButtonSize, pick), {.at = position});
    };

    // This reference holds only until the next column is appended, when the vector may move its
    // elements. Keep the pool number, not the column, in anything that lives longer.
    Column& column = columns_.emplace_back();
    column.pool = pool;
    column.picture = add(Sprite::create(look.picture), {.at = at(0.6f)});
    column.timerBoard = add(Sprite::create("artresource/UI/1b009.png"), {.at = at(0.45f), .z = 1});
    column.timer = addCaption(*column.timerBoard, {"", kFontSize});
    PriceTag::addTo(*addButton(Payment::Gold, at(0.35f)), prices.goldPrice, kGoldIcon, kPriceSize);
    column.moneyButton = addButton(Payment::Money, at(0.25f));
    column.moneyPrice = PriceTag::addTo(*column.moneyButton, prices.moneyPrice, kMoneyIcon, kPriceSize);
}

void UIMarketRecruitment::onUpdate() {
    for (Column& column : columns_) {
        // The record is looked up anew on each tick. A pool that has lost its record keeps its
        // last look.
        if (const TDrawCard* pool = findPool(column.pool)) {
            column.freeReady = hasFreeDraw(*pool);
            showTimer(column, *pool);
            showMoneyPrice(column, *pool);
        }
    }
}

void UIMarketRecruitment::showTimer(const Column& column, const TDrawCard& pool) {
    column.timer->setText(timerText(pool));
    // The board is hidden only when a free draw is ready and the daily number is unlimited, since
    // there is then neither a countdown nor a remainder to show.
    column.timerBoard->setVisible(!column.freeReady || pool.freePerDay < TDrawCard::kUnlimited);
}

// Runs every second and a pool may change between free and paid at any time, so colour, icon and
// visibility are set in both cases, not just on a change.
void UIMarketRecruitment::showMoneyPrice(const Column& column, const TDrawCard& pool) {
    const PriceTag& price = column.moneyPrice;
    if (column.freeReady) {
        price.label->setText(text(kFreeText));
        price.label->setPositionX(column.moneyButton->width() / 2);
    } else {
        price.setPrice(pool.moneyPrice);
    }
    price.label->setColor(column.freeReady ? Colors::Green : Colors::White);
    price.icon->setVisible(!column.freeReady);
    // A negative money price means that the pool is not sold for money. Its button then appears
    // just while a free draw is ready; a price of 0 keeps it visible.
    column.moneyButton->setVisible(column.freeReady || pool.moneyPrice >= 0);
}

// Free draws go through the money button, so a gold draw is never free. The flag is the one from
// the last tick and may be up to a second old.
bool UIMarketRecruitment::isFreeReady() const {
    return payment_ == Payment::Money && columns_.at(pool_ - 1).freeReady;
}

void UIMarketRecruitment::OnBtnPickCard(int pool, Payment payment) {
    // Both fields must be set before the test below, because `isFreeReady` reads them.
    pool_ = pool;
    payment_ = payment;
    if (payment == Payment::Gold || (pool == kPoolWithMoneyCombo && !isFreeReady())) {
        const auto dialog = Choose10Combo::create();
        dialog->InitData(pool, payment, {this, &UIMarketRecruitment::OnBtnChoose10});
        runningScene().addChild(dialog, ZOrder::Popup, Choose10Combo::kSceneTag);
    } else {
        GoPick(false);
    }
}

void UIMarketRecruitment::OnBtnChoose10(MenuItem* button) {
    runningScene().removeChildByTag(Choose10Combo::kSceneTag);
    // The tag of the pressed button is the answer: `Close` draws nothing, `MultiDraw` draws a
    // combo, and any other tag draws a single card.
    if (button->tag() != Choose10Combo::Close)
        GoPick(button->tag() == Choose10Combo::MultiDraw);
}

void UIMarketRecruitment::GoPick(bool combo) {
    TDrawCard* pool = findPool(pool_);
    // The pool may have turned free while its dialog was open, but only a single draw is ever free.
    const bool free = isFreeReady() && !combo;
    // A free draw skips the funds check. A paid one goes on only if `checkFunds` agrees to the
    // price for this payment and number of cards.
    if (!pool || (!free && !checkFunds(payment_, drawPrice(*pool, payment_, combo))))
        return;

    // Taken down before the guide is removed, because the server is told with the request whether
    // the draw belongs to the tutorial.
    const bool guided = game().guideIndex == GuideStep::DrawCard;
    if (guided)
        BeginnersGuide::RemoveGuide();
    service().drawCard(combo, pool_, static_cast<int>(payment_), free, guided);
    // The pool and the payment are left in the global data, where they outlive this page.
    game().drawPool = pool_;
    game().drawPayment = payment_;
    // Cleared as soon as the request is sent, without waiting for the reply.
    if (combo)
        pool->noComboYet = false;
    UIWaitingWindow::CreateWaitingWindow();
}

bool UIMarketRecruitment::ccTouchBegan(const Touch& touch) {
    for (const Column& column : columns_) {
        const PoolLook& look = kPoolLooks.at(column.pool - 1);
        if (column.picture->containsWorldPoint(touch.location))
            UITips::CreateTips(touch.location + kTipOffset, text(look.nameText) + "\n" + text(look.tipText));
    }
    // The touch is claimed even where no picture is hit, so that its end or its cancelling arrives
    // here and hides the tip.
    return true;
}

void UIMarketRecruitment::ccTouchEnded(const Touch&) {
    UITips::HideTips();
}

// A cancelled touch gets no end event, so the tip must be hidden here as well.
void UIMarketRecruitment::ccTouchCancelled(const Touch&) {
    UITips::HideTips();
}

}  // namespace kvor

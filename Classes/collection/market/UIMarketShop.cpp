/*
 * Lays out a column for each entry in the global list of shop goods and keeps the labels that can
 * change in `columns_`, keyed by the goods. The public setters look up a column there and rewrite
 * its labels, so they can be called for goods that the page does not show. The page sends no
 * purchase itself: a press on a price button or a tap on a column's frame hands the goods and the
 * payment to `UIQuickBuy`.
 */
#include "collection/market/UIMarketShop.h"

#include "collection/market/UIQuickBuy.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Layout.h"

namespace kvor {
namespace {

constexpr int kLeftTodayText = 30039;
constexpr int kEnergyText = 30228;
constexpr int kCapacityText = 30229;
constexpr int kPkPointsText = 30257;

constexpr float kFirstColumn = 130;
constexpr float kColumnStep = 200;
constexpr Size kHighlightSize{175, 272};
constexpr Color kNameColor{255, 150, 0};
constexpr float kLargeFont = 24;
constexpr float kPriceFont = 22;
constexpr float kSmallFont = 16;

}  // namespace

Ref<UIMarketShop> UIMarketShop::create() {
    return makeInitialised<UIMarketShop>();
}

// The order counts: the menu must exist before the columns add their buttons to it, and the
// columns before the energy and PK points are written into them.
bool UIMarketShop::init() {
    listenToTouches(TouchPriority::Page, Swallow::No);
    menu_ = add(Menu::create());
    float x = game().edgeOffset + kFirstColumn;
    for (const TShopping& goods : game().shoppingGoods) {
        addColumn(goods, x);
        x += kColumnStep;
    }
    SetEnergyDisplay();
    SetPKPointsDisplay();
    // `addColumn` reads this flag to highlight the capacity goods, so it is cleared after the
    // loop. The next opening then shows no highlight unless the flag is set again.
    game().shopForCapacity = false;
    return true;
}

void UIMarketShop::addColumn(const TShopping& goods, float x) {
    const auto at = [x](float shareOfHeight) { return Point{x, winSize().height * shareOfHeight}; };
    const bool isCapacity = goods.goodsId == Goods::CardCapacity;

    // Creates the entry on first use. References into a map stay valid when more goods are added,
    // so this one holds through the whole method.
    Column& column = columns_[goods.goodsId];
    column.frame = add(Sprite::create("5d005.png"), {.at = at(0.64f)});
    if (isCapacity && game().shopForCapacity)
        addHighlight(at(0.64f));
    add(Label::create(goodsName(goods.goodsId), kLargeFont), {.at = at(0.8f), .color = kNameColor, .z = 1});
    // The goods' number is part of the picture's name: goods 3 show 5d003.png.
    add(Sprite::create(format("5d00%d.png", static_cast<int>(goods.goodsId))), {.at = at(0.66f)});
    add(Label::create(format("+%d", goods.amount), kLargeFont), {.at = at(0.56f), .color = Colors::Green, .z = 1});
    // Every column gets this label, empty except for the capacity goods, so `showStock` can write
    // to it without a null check.
    column.status =
        add(Label::create(isCapacity ? text(kCapacityText) : "", kSmallFont), {.at = at(0.52f), .z = 1});
    // A limit of zero or less means no limit. `leftToday` then stays null, which `SetLimitDisplay`
    // tests for.
    if (goods.dailyLimit > 0)
        column.leftToday = addLimitLine(goods, at(0.47f) - Point{70, 0});
    column.goldPrice = addBuyButton(goods, Payment::Gold, at(0.37f));
    // Goods without a positive money price get no second button, and the null label in
    // `moneyPrice` tells `SetPriceDisplay` so.
    if (goods.moneyPrice > 0)
        column.moneyPrice = addBuyButton(goods, Payment::Money, at(0.27f));
}

// One round of the blinking lasts 1.4 seconds, two fades of 0.5 and two pauses of 0.2, and repeats
// for as long as the frame exists.
void UIMarketShop::addHighlight(Point at) {
    add(NineSlice::create("artresource/UI/1a025.png", {}, kHighlightSize), {.at = at})
        ->runAction(act::forever(
            act::sequence({act::fadeIn(0.5f), act::delay(0.2f), act::fadeOut(0.5f), act::delay(0.2f)})));
}

// Builds the line from three labels, each placed after the one before. The number is a label of
// its own so that it can be green and be rewritten alone; it is the one returned.
Label* UIMarketShop::addLimitLine(const TShopping& goods, Point at) {
    const Label* caption =
        add(Label::create(text(kLeftTodayText), kSmallFont), {.at = at, .anchor = Anchor::BottomLeft, .z = 1});
    Label* count = addAfter(*caption, Label::create(std::to_string(purchasesLeft(goods)), kSmallFont), 0,
                            {.color = Colors::Green, .z = 1});
    addAfter(*count, Label::create(text(kTimesText), kSmallFont), 0, {.z = 1});
    return count;
}

PriceTag UIMarketShop::addBuyButton(const TShopping& goods, Payment payment, Point at) {
    // Captures the goods' id rather than the record, which `QuickBuy` looks up again at the press.
    // A purchase thus uses the record of that moment, not the one the page was built from.
    const MenuCallback buy{this, [id = goods.goodsId, payment] { UIQuickBuy::QuickBuy(id, payment); }};
    MenuItem* button = menu_->add(makeStretchedButton(kBuyButton, kPriceButtonSize, buy), {.at = at});
    return PriceTag::addTo(*button, goodsPrice(goods, payment), currencyIcon(payment), kPriceFont);
}

// The caller passes the number left; it is shown as it is, without a check against the daily
// limit.
void UIMarketShop::SetLimitDisplay(Goods goods, int left) {
    const auto column = columns_.find(goods);
    if (column != columns_.end() && column->second.leftToday)
        column->second.leftToday->setText(std::to_string(left));
}

// Updates the labels alone. Whether there is a money button was settled when the column was built,
// so a money price for goods without one is ignored.
void UIMarketShop::SetPriceDisplay(Goods goods, int gold, int money) {
    const auto column = columns_.find(goods);
    if (column == columns_.end())
        return;
    column->second.goldPrice.setPrice(gold);
    if (column->second.moneyPrice.label)
        column->second.moneyPrice.setPrice(money);
}

// Without an own player the label keeps its last text.
void UIMarketShop::SetEnergyDisplay() {
    if (const UserInfo* player = ownPlayer())
        showStock(Goods::Energy, kEnergyText, player->getEnergy(), player->maxEnergy);
}

void UIMarketShop::SetPKPointsDisplay() {
    if (const UserInfo* player = ownPlayer())
        showStock(Goods::PkPoints, kPkPointsText, player->pkPoints, player->pkPointsMax);
}

void UIMarketShop::showStock(Goods goods, int captionText, int stock, int maximum) {
    // Writes caption, stock and maximum in one label: a stock of 30 out of 120 ends in ":30/120".
    if (const auto column = columns_.find(goods); column != columns_.end())
        column->second.status->setText(format("%s:%d/%d", text(captionText).c_str(), stock, maximum));
}

bool UIMarketShop::ccTouchBegan(const Touch&) {
    // Claims the touch wherever it lands; otherwise `ccTouchEnded` would not be called for it.
    return true;
}

// The place where the finger is lifted decides, not where it came down. The frame stands for a
// purchase with gold; paying with money takes the money button.
void UIMarketShop::ccTouchEnded(const Touch& touch) {
    for (const auto& [goods, column] : columns_) {
        if (column.frame->containsWorldPoint(touch.location))
            UIQuickBuy::QuickBuy(goods, Payment::Gold);
    }
}

}  // namespace kvor

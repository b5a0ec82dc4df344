/*
 * Draws the goods in `PvpManager` as table rows of three, each with a picture, a count and a buy
 * button. The constructor only builds the widgets and sends the request; the countdown starts and
 * the table is reloaded when `onReceiveData` runs. The index into `shopGoods` ties the parts
 * together: it picks the column, marks goods as bought and travels as the button's tag to the
 * server. Buying and refreshing change nothing here by themselves, they only send requests.
 */
#include "modes/league/PvpShop.h"

#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "core/GlobalData.h"
#include "core/text/Duration.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/Layout.h"
#include "modes/league/PvpManager.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kCountdownText = 20426;
constexpr int kRefreshText = 20427;

constexpr auto kCounterPicture = "league_shop.png";
constexpr auto kCountFont = "fonts/Num1.fnt";

constexpr Point kCounterAt{480, 353};
constexpr Point kCountdownAt{200, 320};
constexpr float kCountdownSize = 30;
constexpr Point kRefreshAt{200, 270};
constexpr Size kButtonSize{146, 52};
constexpr float kCaptionSize = 23;

constexpr Point kTableAt{400, 90};
constexpr Size kTableSize{500, 432};
constexpr Size kRowSize{500, 270};
constexpr int kGoodsPerRow = 3;
constexpr float kFirstGoodsX = 75;
constexpr float kGoodsPitch = 170;
constexpr float kCardY = 100;
constexpr float kCardScale = 0.37f;
/// Clear of the numbers and skills on a card's face.
constexpr Point kCountOnCard{54, 88};
constexpr float kBuyButtonY = 62;

// Kinds 2, 3 and 4 map to pictures in reverse order, 3, 2 and 1. Any other kind gets picture 0.
int resourcePicture(int goodsKind) {
    switch (goodsKind) {
        case 2: return 3;
        case 3: return 2;
        case 4: return 1;
        default: return 0;
    }
}

// Goods whose `itemId` yields no card fall back to a resource picture, chosen by their kind.
Ref<card> makeGoodsCard(const TPvpShop& goods) {
    if (auto offered = card::create(goods.itemId, me)) {
        offered->setCardVisible(true);
        return offered;
    }
    return card::createResCard(resourcePicture(goods.goodsKind));
}

}  // namespace

Ref<PvpShop> PvpShop::create() {
    return make<PvpShop>();
}

PvpShop::PvpShop() {
    add(Sprite::create(kCounterPicture), {.at = inDesignArea(kCounterAt)});
    table_ = add(TableView::create(this, kTableSize, Direction::Vertical), {.at = inDesignArea(kTableAt)});
    countdown_ = add(Label::create("", kCountdownSize), {.at = inDesignArea(kCountdownAt)});
    add(Menu::create())
        ->add(createMenuWithLabel(text(kRefreshText), &PvpShop::onRefresh), {.at = inDesignArea(kRefreshAt)});
    service().pvpGetShopInfo();
}

Ref<MenuItem> PvpShop::createMenuWithLabel(const std::string& caption, MenuCallback callback) {
    auto button = makeStretchedButton(kSecondaryButton, kButtonSize, std::move(callback));
    addCaption(*button, {caption, kCaptionSize});
    return button;
}

void PvpShop::onReceiveData() {
    // `countdownUpdate` unschedules itself when the time is up, so each new offer has to start it
    // again.
    schedule(&PvpShop::countdownUpdate);
    table_->reloadData();
    table_->scrollToStart();
}

void PvpShop::countdownUpdate() {
    const std::time_t left = PvpManager::getInstance()->shopResetTime - now();
    // Only the remainder after whole days is shown.
    if (left > 0)
        return countdown_->setText(text(kCountdownText) + clockText(left % kDay));
    // Stopping first means that one request goes out, not another at each update until the reply
    // arrives.
    unschedule(&PvpShop::countdownUpdate);
    service().pvpGetShopInfo();
}

int PvpShop::numberOfCellsInTableView(TableView& /*table*/) {
    // Rounds up, so that a partly filled row still counts: 7 goods give (7 + 2) / 3 = 3 rows, 6
    // give 2 and none give 0.
    return (static_cast<int>(PvpManager::getInstance()->shopGoods.size()) + kGoodsPerRow - 1) / kGoodsPerRow;
}

Size PvpShop::cellSizeForTable(TableView& /*table*/) {
    return kRowSize;
}

Ref<TableCell> PvpShop::tableCellAtIndex(TableView& table, int index) {
    Ref<TableCell> row = table.emptyCell();
    const int first = index * kGoodsPerRow;
    // The last row may be short: with 7 goods, row 2 starts at 6 and ends at min(9, 7) = 7, so it
    // holds one.
    const int end = std::min(first + kGoodsPerRow, static_cast<int>(PvpManager::getInstance()->shopGoods.size()));
    for (int goods = first; goods < end; ++goods)
        addGoods(*row, goods);
    return row;
}

void PvpShop::addGoods(Node& row, int index) {
    const PvpManager& league = *PvpManager::getInstance();
    const TPvpShop& goods = league.shopGoods[index];
    // `boughtGoods` lists positions in `shopGoods`, not item ids.
    const bool bought = std::ranges::count(league.boughtGoods, index) > 0;
    // Index 4 falls in column 1, at 75 + 170 = 245.
    const float x = kFirstGoodsX + kGoodsPitch * static_cast<float>(index % kGoodsPerRow);

    card* picture = row.add(makeGoodsCard(goods));
    picture->setScale(kCardScale);
    picture->faceSprite->setAnchor(Anchor::Bottom);
    picture->faceSprite->setPosition({x, kCardY});
    if (bought)
        picture->setCardGray(true);
    row.add(BitmapLabel::create(format("x%d", goods.count), kCountFont),
            {.at = Point{x, kCardY} + kCountOnCard, .anchor = Anchor::BottomRight});
    row.add(Menu::create())
        ->add(createMenuWithLabel(std::to_string(goods.cost), &PvpShop::onBuy),
              {.at = {x, kBuyButtonY}, .tag = index})
        ->setEnabled(!bought);
}

void PvpShop::tableCellTouched(TableCell& cell, Point inCell) {
    // The row also holds labels and menus, which the cast filters out. Pictures without a positive
    // card id have no detail to open.
    for (Node* child : cell.children()) {
        const auto* goods = dynamic_cast<card*>(child);
        if (goods && goods->getCardID() > 0 && goods->faceSprite->boundingBox().contains(inCell))
            return CardDetail::open(goods->getCardID(), cell.toWorldSpace(inCell));
    }
}

void PvpShop::onBuy(MenuItem* button) {
    service().pvpBuyGoods(button->tag());
}

void PvpShop::onRefresh() {
    service().pvpResetShopInfo();
}

}  // namespace kvor

/*
 * Sells single cards from a table file, laid out five to a cell in a scrolling list. InitData
 * loads the table once and fills in how often each card was bought; the page then copies the rows
 * worth showing into its own list, so InitData must come before init. A timer fills in card photos
 * one by one and switches off buttons near the window's edges. A purchase goes from onBtnBuy to
 * the server, and BuyCardSuccess finishes it with the id remembered in between.
 */
#include "collection/market/UIMarketCard.h"

#include <cctype>

#include "collection/detail/CardDetail.h"
#include "collection/market/Prices.h"
#include "collection/market/Shortages.h"
#include "collection/market/UIMarketDisplay.h"
#include "core/player/UserInfo.h"
#include "core/tables/TableFile.h"
#include "core/widgets/CCard.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/tutorial/BeginnersGuide.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr auto kShopFile = "xml/Cardshop.xml";

constexpr int kLevelNeededText = 31090;
constexpr int kNoFragmentsTitleText = 31091;
constexpr int kNoFragmentsText = 31092;
constexpr int kBoughtText = 31093;
constexpr int kCaptionText = 31094;

constexpr Size kViewSize{830, 460};
constexpr Size kCellSize{785, 300};
constexpr int kCardsPerCell = 5;
constexpr Point kFirstCard{75, 200};
constexpr float kCardStep = 170;
constexpr float kCardScale = 0.45f;
constexpr Point kBelowCard{0, -130};
constexpr Size kButtonSize{125, 50};

/// A cell's buttons work while its bottom edge keeps these distances from the window's.
constexpr float kLowestCell = 50;
constexpr float kHighestCellDrop = 160;

int ownLevel() {
    const UserInfo* player = ownPlayer();
    return player ? player->getLevel() : 0;
}

// Shows one level ahead: at level 7, cards for level 8 appear too, though locked.
bool isWithinReach(const TCardShop& row) {
    return row.level <= ownLevel() + 1;
}

// Finds the id in the text, skips one separator and reads a single digit: for card 10023,
// "10023:2" gives 2. A missing id, or one with nothing after its separator, counts as 0.
int boughtCount(const std::string& counts, int cardId) {
    const std::string id = std::to_string(cardId);
    const std::size_t found = counts.find(id);
    if (found == std::string::npos || found + id.size() + 1 >= counts.size())
        return 0;
    // std::isdigit needs a value in the range of unsigned char; a negative char would be undefined
    // behaviour.
    const auto digit = static_cast<unsigned char>(counts[found + id.size() + 1]);
    return std::isdigit(digit) ? digit - '0' : 0;
}

// The first positive price wins, in the order money, gold, fragments. If none is positive the
// result is not above zero, which LoadXml uses to drop the row.
std::pair<int, const char*> shownPrice(const TCardShop& row) {
    if (row.moneyPrice > 0)
        return {row.moneyPrice, kMoneyIcon};
    if (row.goldPrice > 0)
        return {row.goldPrice, kGoldIcon};
    return {row.fragmentPrice, kFragmentIcon};
}

void OnMessageBoxNotEnoughFragment(MenuItem*) {
    // The return page is set only when the sale page could be asked for.
    if (openSalePage())
        game().returnPage = eUIController::Market;
}

bool checkFragments(const UserInfo& player, int price) {
    if (player.getFragment() >= price)
        return true;
    showMessageBox({.title = text(kNoFragmentsTitleText),
                    .text = text(kNoFragmentsText),
                    .onButton = OnMessageBoxNotEnoughFragment},
                   ZOrder::MessageBox);
    return false;
}

/// A collection that is exactly full may still buy.
bool checkCapacity(const UserInfo& player) {
    if (std::ssize(player.ownedCards.cards) <= player.cardCapacity)
        return true;
    showCapacityBox(UIMarketDisplay::maxCard, ZOrder::MessageBox);
    return false;
}

}  // namespace

void UIMarketCard::LoadXml() {
    if (!m_VecTCardShop.empty())
        return;
    const TableFile file = TableFile::scrambled(kShopFile);
    for (const TableRow& data : file.rows("Data")) {
        const TCardShop row{.cardId = data.number("Card"),
                            .level = data.number("level"),
                            .moneyPrice = data.number("Money"),
                            .goldPrice = data.number("Gold"),
                            .fragmentPrice = data.number("Fragment")};
        // Cards missing from the card table are dropped here, and later code relies on that when
        // it dereferences the looked-up record without a check.
        if (shownPrice(row).first > 0 && game().GetCardInfoByID(row.cardId))
            m_VecTCardShop.push_back(row);
    }
}

void UIMarketCard::InitData(const std::string& cards) {
    LoadXml();
    for (TCardShop& row : m_VecTCardShop)
        row.bought = boughtCount(cards, row.cardId);
}

bool UIMarketCard::IsHaveCardSale() {
    return std::ranges::any_of(m_VecTCardShop,
                               [](const TCardShop& row) { return isWithinReach(row) && row.bought <= 1; });
}

Ref<UIMarketCard> UIMarketCard::create() {
    return makeInitialised<UIMarketCard>();
}

bool UIMarketCard::init() {
    GlobalData::LoadResources(eResources::Cards);
    // The rows must be ready before the table view loads, since it asks this page for its cells.
    _initArrays();
    add(Label::create(text(kCaptionText), 20),
        {.at = {game().edgeOffset + 30, winSize().height - 80}, .anchor = Anchor::BottomLeft, .z = 1});
    tableView_ = add(TableView::create(this, kViewSize, Direction::Vertical, FillOrder::TopDown),
                     {.at = {game().edgeOffset + 10, 95}});
    tableView_->reloadData();
    schedule(&UIMarketCard::onUpdate, {.interval = 0.05f});
    BeginnersGuide::advance(GuideStep::ShopOpenTab, GuideStep::ShopBuyCard);
    return true;
}

void UIMarketCard::onExit() {
    GlobalData::RemoveResources(eResources::Cards);
    Layer::onExit();
}

void UIMarketCard::_initArrays() {
    rows_ = m_VecTCardShop;
    std::erase_if(rows_, [](const TCardShop& row) { return !isWithinReach(row) || row.bought > 0; });
}

void UIMarketCard::refreshRows() {
    // Keeps the distance from the start of the list, not the raw offset, because the minimum
    // changes when a cell disappears. With an offset of -300 and a minimum of -440 the distance is
    // 140; if the new minimum is -140, the list ends at 0.
    const float scrolled = tableView_->contentOffset().y - tableView_->minOffset().y;
    _initArrays();
    tableView_->reloadData();
    tableView_->scrollToStart();
    tableView_->scrollBy(scrolled);
}

int UIMarketCard::numberOfCellsInTableView(TableView&) {
    // Rounds up: 11 rows give 15 / 5, so 3 cells. An empty shop still gets one blank cell.
    return std::max((static_cast<int>(rows_.size()) + kCardsPerCell - 1) / kCardsPerCell, 1);
}

Size UIMarketCard::cellSizeForTable(TableView&) {
    return kCellSize;
}

Ref<TableCell> UIMarketCard::tableCellAtIndex(TableView& table, int index) {
    auto cell = table.emptyCell();
    // Cell 2 starts at row 10, so with 11 rows it fills one slot and the loop stops.
    const int first = index * kCardsPerCell;
    for (int slot = 0; slot < kCardsPerCell && first + slot < std::ssize(rows_); ++slot) {
        const TCardShop& row = rows_[first + slot];
        const Point at = kFirstCard + Point{kCardStep * static_cast<float>(slot), 0};
        const auto face =
            CCard::create(TCardInfo::from(*game().GetCardInfoByID(row.cardId), row.level <= ownLevel()));
        // The photo is not loaded here; the face waits in the queue for showNextFace.
        pendingFaces_.emplace_back(cell->add(face, {.at = at, .scale = kCardScale}));
        cell->add(_createButton(row), {.at = at + kBelowCard, .z = 1});
    }
    return cell;
}

Ref<Node> UIMarketCard::_createButton(const TCardShop& row) {
    // A locked row gets a plain picture instead of a menu, so there is nothing to press and
    // guardButtons passes over it.
    if (row.level > ownLevel()) {
        auto plate = Sprite::create("market_locked.png");
        addCaption(*plate, {std::to_string(row.level) + text(kLevelNeededText), 24, Colors::Red});
        return plate;
    }
    // The callback holds its own copy of the row, because refreshRows replaces the list while
    // buttons may still exist.
    const auto button = makeStretchedButton(kBuyButton, kButtonSize, {this, [row] { onBtnBuy(row); }});
    const auto [price, currency] = shownPrice(row);
    Sprite* icon = PriceTag::addTo(*button, price, currency, 22).icon;
    icon->setScale(0.6f);
    icon->setPositionX(icon->position().x - 10);
    return Menu::create({button});
}

void UIMarketCard::onUpdate() {
    showNextFace();
    guardButtons();
}

// Loads at most one photo per tick, so a cell of five takes about a quarter of a second instead of
// stalling one frame. Faces that have gone or left the scene are dropped first.
void UIMarketCard::showNextFace() {
    std::erase_if(pendingFaces_, [](const CCard* face) { return !face || !face->isRunning(); });
    if (pendingFaces_.empty())
        return;
    pendingFaces_.front()->ShowPhoto();
    pendingFaces_.front()->SetWidgetVisable(CCard::kNameTag, false);
    pendingFaces_.pop_front();
}

// Works on whole cells by the height of their bottom edge: in a window 640 high, the buttons
// respond from 50 to 480. This keeps buttons from being pressed where their cell is scrolled
// towards the edge.
void UIMarketCard::guardButtons() {
    for (const TableCell* cell : tableView_->visibleCells()) {
        const float y = cell->toWorldSpace({}).y;
        for (Node* child : cell->children()) {
            if (auto* menu = dynamic_cast<Menu*>(child))
                menu->setEnabled(y >= kLowestCell && y <= winSize().height - kHighestCellDrop);
        }
    }
}

void UIMarketCard::tableCellTouched(TableCell& cell, Point inCell) {
    for (const Node* child : cell.children()) {
        const auto* face = dynamic_cast<const CCard*>(child);
        // Both the touch and the face's box are in the cell's coordinates; only CardDetail gets
        // the point in window coordinates.
        if (face && face->boundingBox().contains(inCell)) {
            CardDetail::open(face->info().cardId, cell.toWorldSpace(inCell));
            return;
        }
    }
}

void UIMarketCard::onBtnBuy(const TCardShop& row) {
    // The checks stop at the first failure, so only one box appears. checkFunds is false without a
    // player, which is why it must come before the checks that dereference ownPlayer(). Each price
    // is checked, even though the button shows just one.
    if (checkFunds(Payment::Gold, row.goldPrice) && checkFunds(Payment::Money, row.moneyPrice) &&
        checkFragments(*ownPlayer(), row.fragmentPrice) && checkCapacity(*ownPlayer())) {
        // Stored before the request, as BuyCardSuccess learns from it which card was bought.
        buyingCardId = row.cardId;
        service().BuyCard(row.cardId);
        UIWaitingWindow::CreateWaitingWindow();
    }
}

void UIMarketCard::BuyCardSuccess() {
    // Takes the id and resets it, so one purchase cannot be booked twice under the same id.
    const int cardId = std::exchange(buyingCardId, 0);
    if (!ownPlayer()->initWithID(cardId))
        return;
    // Keeps the list of collected ids free of duplicates when the player buys a card seen before.
    if (std::ranges::count(game().collectedCardIds, cardId) == 0)
        game().collectedCardIds.push_back(cardId);
    showNotice(text(kBoughtText) + "[" + game().GetCardInfoByID(cardId)->Name + "]");

    // The count must rise before the page refreshes, since _initArrays drops rows by it. The page
    // may have been closed by now; the count is updated all the same.
    if (const auto row = std::ranges::find(m_VecTCardShop, cardId, &TCardShop::cardId); row != m_VecTCardShop.end())
        ++row->bought;
    if (auto* page = UIMarketDisplay::findPage<UIMarketCard>())
        page->refreshRows();
    BeginnersGuide::advance(GuideStep::ShopBuyCard, GuideStep::UpgradeIntroduction);
}

}  // namespace kvor

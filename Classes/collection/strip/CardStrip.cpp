/*
 * Shows stacks of cards in a horizontal table and manages how long the borrowed card nodes stay in
 * it. setStacks replaces the list and reloads the table, which asks back for its cells;
 * tableCellAtIndex puts a stack's top card into a cell and notes it in placed_. A timer then shows
 * the faces one by one and releases cards whose cells have gone. Lifting a card changes the count
 * shown but not stacks_, so putBack needs no more than a redraw.
 */
#include "collection/strip/CardStrip.h"

#include "cards/CardArrayBase.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr Point kCorner{31, 120};
constexpr Size kCardSize = Size{card::faceWidth, card::faceHeight} * CardStrip::kCardScale;
constexpr Size kCellSize{132, 132};
constexpr float kEmptyTextY = 200;
constexpr float kEmptyTextSize = 30;
constexpr Point kPlainCountAt{110, 135};
constexpr float kPlainCountSize = 24;
constexpr float kFaceInterval = 0.1f;

enum class CellTag { Card = 2, Count = 3 };

card* cardOf(const TableCell& cell) {
    return cell.childByTag<card>(CellTag::Card);
}

// A card inside a cell, or without a parent, is still the strip's to hide. With another kind of
// parent, such as a page, it must be left alone.
bool isAdopted(const card& placed) {
    return placed.parent() && !dynamic_cast<TableCell*>(placed.parent());
}

}  // namespace

void putAway(card& shown) {
    shown.setCardNumber(0);
    shown.setCardVisible(false);
    shown.removeFromParent();
}

CardStrip::CardStrip(const std::string& emptyText, CountStyle countStyle) : countStyle_(countStyle) {
    const Point corner = kCorner + Point{game().edgeOffset, 0};
    const Size view{winSize().width - 2 * corner.x, kCardSize.height};
    table_ = add(TableView::create(this, view, Direction::Horizontal), {.at = corner});
    // Touches come through the page, which decides between scrolling and dragging, so the table
    // must not take them itself.
    table_->setTouchEnabled(false);
    emptyLabel_ = add(Label::create(emptyText, kEmptyTextSize), {.at = {winSize().width / 2, kEmptyTextY}});
    schedule(&CardStrip::loadingCardUpadte, {.interval = kFaceInterval});
}

void CardStrip::setStacks(std::vector<CardStack> stacks) {
    stacks_ = std::move(stacks);
    emptyLabel_->setVisible(stacks_.empty());
    table_->reloadData();
    releaseCardsOutOfView();
}

card* CardStrip::cardAt(Point world) const {
    // A cell at the edge can reach beyond the view, so the point is tested against the view first.
    if (!table_->viewContains(world))
        return nullptr;
    for (const TableCell* cell : table_->visibleCells()) {
        if (card* shown = cardOf(*cell); shown && shown->faceSprite->containsWorldPoint(world))
            return shown;
    }
    return nullptr;
}

bool CardStrip::lift(card& lifted) {
    if (std::ranges::none_of(table_->visibleCells(), [&](TableCell* cell) { return cardOf(*cell) == &lifted; }))
        return false;
    lifted_ = &lifted;
    showCounts();
    return true;
}

void CardStrip::putBack() {
    lifted_ = nullptr;
    showCounts();
}

void CardStrip::onExit() {
    for (card* placed : std::exchange(placed_, {})) {
        if (!isAdopted(*placed))
            putAway(*placed);
    }
    Node::onExit();
}

int CardStrip::numberOfCellsInTableView(TableView& /*table*/) {
    // An empty list still gets one cell, which tableCellAtIndex leaves blank because stackOfCell
    // gives null for it.
    return std::max(static_cast<int>(stacks_.size()), 1);
}

Size CardStrip::cellSizeForTable(TableView& /*table*/) {
    return kCellSize;
}

Ref<TableCell> CardStrip::tableCellAtIndex(TableView& table, int index) {
    Ref<TableCell> cell = table.emptyCell();
    const CardStack* stack = stackOfCell(index);
    if (!stack)
        return cell;
    card& shown = *cell->add(stack->top, {.scale = kCardScale, .z = 0, .tag = CellTag::Card});
    shown.showPlainly();
    shown.faceSprite->setPosition(kCardSize.centre());
    shown.faceSprite->setVisible(true);
    showCount(*cell, *stack);
    if (!containsCard(placed_, &shown))
        placed_.emplace_back(&shown);
    return cell;
}

const CardStack* CardStrip::stackOfCell(int index) const {
    // Counts from the back: of three stacks, cell 0 shows stacks_[2] and cell 2 shows stacks_[0].
    return index < std::ssize(stacks_) ? &stacks_.rbegin()[index] : nullptr;
}

void CardStrip::showCount(TableCell& cell, const CardStack& stack) const {
    // The dragged copy is taken off: a stack of 3 reads 2, and a single card drops to 0 and is
    // hidden until putBack.
    const int count = stack.count - (stack.top.get() == lifted_.get() ? 1 : 0);
    stack.top->setVisible(count > 0);
    if (countStyle_ == CountStyle::Badge) {
        stack.top->setCardNumber(count);
        return;
    }
    cell.removeChildByTag(CellTag::Count);
    if (count > 0) {
        cell.add(Label::create(format("x%d", count), kPlainCountSize),
                 {.at = kPlainCountAt, .anchor = Anchor::TopRight, .z = 1, .tag = CellTag::Count})
            ->setOutline(Colors::Black, 2);
    }
}

void CardStrip::showCounts() {
    for (TableCell* cell : table_->visibleCells()) {
        if (cardOf(*cell))
            showCount(*cell, *stackOfCell(cell->index()));
    }
}

void CardStrip::loadingCardUpadte() {
    releaseCardsOutOfView();
    for (const TableCell* cell : table_->visibleCells()) {
        // Cards hidden because their last copy is being dragged are passed over. Returning after
        // one face spreads the work over the timer's beats.
        if (card* shown = cardOf(*cell); shown && shown->isVisible() && !shown->faceShown) {
            shown->setCardVisible(true);
            return;
        }
    }
}

void CardStrip::releaseCardsOutOfView() {
    std::erase_if(placed_, [](card* placed) {
        if (isAdopted(*placed))
            return true;
        // A cell in use hangs in the table, so a card whose cell has no parent has scrolled away.
        const bool inView = placed->parent() && placed->parent()->parent();
        if (!inView)
            putAway(*placed);
        return !inView;
    });
}

}  // namespace kvor

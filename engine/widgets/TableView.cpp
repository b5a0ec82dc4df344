#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

Ref<TableCell> TableCell::create() {
    return make<TableCell>();
}

Ref<TableView> TableView::create(TableSource* source, Size viewSize, Direction direction, FillOrder order) {
    return make<TableView>(source, viewSize, direction, order);
}

TableView::TableView(TableSource* source, Size viewSize, Direction direction, FillOrder order)
    : ScrollView(viewSize, direction), source_(source), order_(order) {}

void TableView::reloadData() {
    const bool vertical = direction() == Direction::Vertical;
    const float belowTop = contentOffset().y - minOffset().y;
    recycleCellsOutside(0, -1);

    count_ = std::max(source_->numberOfCellsInTableView(*this), 0);
    cellSize_ = source_->cellSizeForTable(*this);
    const float length = cellLength() * static_cast<float>(count_);
    setContentSize(vertical ? Size{viewSize().width, length} : Size{length, viewSize().height});

    if (!std::exchange(loaded_, true)) {
        scrollToStart();
        return;
    }
    // Rows that hang from the top stay in place when the list grows below them.
    const bool measuredFromTop = vertical && (order_ == FillOrder::TopDown || belowTop <= 0);
    const float offset = measuredFromTop ? minOffset().y + belowTop : along(contentOffset());
    moveTo(isDragging() ? offset : clamped(offset));
}

TableCell* TableView::cellAtIndex(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

std::vector<TableCell*> TableView::visibleCells() const {
    std::vector<TableCell*> visible;
    for (const auto& [index, cell] : cells_)
        visible.push_back(cell);
    return visible;
}

Ref<TableCell> TableView::dequeueCell() {
    if (spareCells_.empty())
        return TableCell::create();
    Ref<TableCell> cell = std::move(spareCells_.back());
    spareCells_.pop_back();
    cell->setScale(1);
    return cell;
}

Ref<TableCell> TableView::emptyCell() {
    Ref<TableCell> cell = dequeueCell();
    cell->removeAllChildren();
    return cell;
}

void TableView::onEnter() {
    if (!loaded_)
        reloadData();
    ScrollView::onEnter();
}

void TableView::didScroll() {
    if (count_ == 0 || cellLength() <= 0)
        return;
    const float viewStart = -along(contentOffset()) / cellLength();
    const float viewEnd = viewStart + along({viewSize().width, viewSize().height}) / cellLength();
    const auto withinList = [this](float slot) {
        return static_cast<int>(std::clamp(slot, 0.f, static_cast<float>(count_ - 1)));
    };
    // The cell at an end stays while the view is beyond it: its content may reach out of the cell.
    const int nearest = slotOf(withinList(std::floor(viewStart)));
    const int farthest = slotOf(withinList(std::ceil(viewEnd) - 1));
    const auto [first, last] = std::minmax(nearest, farthest);

    recycleCellsOutside(first, last);
    for (int index = first; index <= last; ++index) {
        if (!cells_.contains(index))
            buildCell(index);
    }
}

void TableView::didPress(const Touch& touch) {
    TableCell* cell = cellAt(touch.location);
    pressedIndex_ = cell ? cell->index() : -1;
    if (cell)
        source_->tableCellTouchBegan(*cell, cell->toNodeSpace(touch.location));
}

void TableView::didTap(const Touch& touch) {
    if (TableCell* cell = cellAtIndex(std::exchange(pressedIndex_, -1)))
        source_->tableCellTouched(*cell, cell->toNodeSpace(touch.location));
}

float TableView::cellLength() const {
    return along({cellSize_.width, cellSize_.height});
}

int TableView::slotOf(int index) const {
    return direction() == Direction::Vertical && order_ == FillOrder::TopDown ? count_ - 1 - index : index;
}

TableCell* TableView::cellAt(Point world) const {
    const float slot = along(container()->toNodeSpace(world)) / cellLength();
    return slot >= 0 && slot < static_cast<float>(count_) ? cellAtIndex(slotOf(static_cast<int>(slot))) : nullptr;
}

void TableView::buildCell(int index) {
    const Ref<TableCell> cell = source_->tableCellAtIndex(*this, index);
    if (!cell)
        return;
    const float distance = cellLength() * static_cast<float>(slotOf(index));
    cell->index_ = index;
    cell->setContentSize(cellSize_);
    cells_[index] = cell;
    container()->add(cell, {.at = direction() == Direction::Horizontal ? Point{distance, 0} : Point{0, distance}});
}

void TableView::recycleCellsOutside(int first, int last) {
    // A source that makes its own cells never takes the spare ones, so no more are kept than were in view.
    const std::size_t sparesWanted = cells_.size();
    for (TableCell* cell : visibleCells()) {
        if (cell->index() >= first && cell->index() <= last)
            continue;
        if (spareCells_.size() < sparesWanted)
            spareCells_.emplace_back(cell);
        cells_.erase(std::exchange(cell->index_, -1));
        cell->removeFromParent();
    }
}

}  // namespace engine

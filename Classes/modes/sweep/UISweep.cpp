/*
 * Reveals the runs one row at a time through a chain of callbacks. MoveNext scrolls if needed and
 * schedules ShowNext, which shows a row and starts its animation; the SweepNext notification
 * posted at the end of that leads back to MoveNext. The count of remaining runs drives the chain
 * and doubles as the table index of the row to show. At zero, finishReveal lifts the touch block
 * and hands over to the level-up.
 */
#include "modes/sweep/UISweep.h"

#include "battle/result/LevelUp.h"
#include "core/player/UserInfo.h"
#include "modes/sweep/NoTouchLayer.h"
#include "modes/sweep/SweepCell.h"

namespace kvor {
namespace {

/// No more urgent than the card details that open above the list, or they could not be closed.
constexpr auto kTouchPriority = TouchPriority::Popup;

constexpr Size kPlateSize{825, 520};
constexpr Size kRowSize{kPlateSize.width - 120, 137};
constexpr int kRowsInView = 3;
constexpr Point kListAt{45, 57};
constexpr int kRibbonZ = 11;
constexpr int kListZ = 200;
constexpr int kRowTag = 1;

constexpr float kScrollSeconds = 0.1f;
constexpr float kPauseBeforeRow = 0.2f;

}  // namespace

Ref<UISweep> UISweep::create(std::vector<TSweepInfo> runs, const LevelChange& levelPairs) {
    return make<UISweep>(std::move(runs), levelPairs);
}

UISweep::UISweep(std::vector<TSweepInfo> runs, const LevelChange& levelPairs)
    : SweepPanel(kPlateSize, winSize().at(0.5f, 0.55f), kTouchPriority),
      runs_(std::move(runs)),
      levelPairs_(levelPairs),
      remainingRuns_(static_cast<int>(runs_.size())) {
    Sprite* ribbon = plate->add(Sprite::create("gg_tbg.png"), {.z = kRibbonZ});
    ribbon->setPosition({kPlateSize.width / 2, kPlateSize.height - ribbon->height() / 2 + 23});
    plate->add(Sprite::create("sdjg.png"), {.at = ribbon->position() + Point{0, 10}, .z = kRibbonZ});

    table_ =
        plate->add(TableView::create(this, {kRowSize.width, kRowSize.height * kRowsInView}, Direction::Vertical),
                   {.at = kListAt, .z = kListZ});
    forwardTouchesTo(table_);
    table_->reloadData();

    // The block must exist before the first step: with no runs, MoveNext finishes at once and
    // finishReveal already removes it.
    NoTouchLayer::create();
    MoveNext();
}

void UISweep::onEnter() {
    SweepPanel::onEnter();
    notifications().addObserver(Notification::SweepNext, {this, &UISweep::MoveNext});
}

void UISweep::onExit() {
    notifications().removeAllObservers(this);
    SweepPanel::onExit();
}

void UISweep::MoveNext() {
    if (remainingRuns_ == 0) {
        finishReveal();
        return;
    }
    // Counts the rows shown so far. With five runs, the first scroll comes before the fourth row,
    // when 5 - 2 = 3 rows fill the view.
    if (std::ssize(runs_) - remainingRuns_ >= kRowsInView) {
        const Point from = table_->contentOffset();
        const auto scroll = [this, from](float done) {
            table_->setContentOffset(from + Point{0, kRowSize.height * done});
        };
        runAction(act::tween(kScrollSeconds, {this, scroll}));
    }
    // Starts together with the scroll and outlasts it, 0.2 s against 0.1 s, so the row has moved
    // into view before ShowNext asks the table for its cell.
    runAction(act::callAfter(kPauseBeforeRow, {this, &UISweep::ShowNext}));
}

void UISweep::ShowNext() {
    // Lowered even if the cell is missing, so the chain still reaches zero.
    TableCell* cell = table_->cellAtIndex(--remainingRuns_);
    if (!cell) {
        // No row will ask for the next one, and touches stay blocked until the last.
        MoveNext();
        return;
    }
    cell->setVisible(true);
    cell->childByTag<SweepCell>(kRowTag)->OnShow();
}

void UISweep::finishReveal() {
    NoTouchLayer::DestroyLayer();
    // Covers rows built from now on, while the loop below shows those already built but still
    // hidden.
    revealDone_ = true;
    for (TableCell* cell : table_->visibleCells())
        cell->setVisible(true);

    LevelUp::show(levelPairs_);
}

int UISweep::numberOfCellsInTableView(TableView&) {
    return static_cast<int>(runs_.size());
}

Size UISweep::cellSizeForTable(TableView&) {
    return kRowSize;
}

Ref<TableCell> UISweep::tableCellAtIndex(TableView& table, int index) {
    auto cell = table.emptyCell();
    // The index runs against the order of the runs: with five, index 4 holds the first run and
    // index 0 the last. ShowNext counts down from the highest index and thus reveals them in
    // order.
    cell->add(SweepCell::create(runs_[runs_.size() - 1 - index], kRowSize),
              {.at = kRowSize.centre(), .tag = kRowTag});
    cell->setVisible(revealDone_);
    return cell;
}

void UISweep::tableCellTouched(TableCell& cell, Point inCell) {
    cell.childByTag<SweepCell>(kRowTag)->OnTouched(inCell);
}

}  // namespace kvor

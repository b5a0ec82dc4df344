/*
 * Checks a scrolling list that builds cells for its visible part. The fixture is also the table's
 * source: it supplies the count, the cell size and the cells, and writes reported presses and taps
 * into a string. Tests build a table, move it by touch, wheel or offset, and compare the offset
 * with the indices in view. In a vertical list the offset is the height of the content's lower
 * edge within the view, so the start is at 250 minus the content's height.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/TableView.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

/// A view of 250 x 250 at (100, 100) onto cells of 100 x 100.
class TableViewTest : public support::Stage, public TableSource {
protected:
    // Sets the count first, because the table asks this source for it. A repeated call leaves the
    // earlier table in the scene and points to the new one.
    void build(int cells, Direction direction = Direction::Vertical, FillOrder order = FillOrder::TopDown) {
        count = cells;
        table = scene().add(TableView::create(this, {250, 250}, direction, order), {.at = {100, 100}});
    }
    std::string visible() const {
        std::string indices;
        for (const TableCell* cell : table->visibleCells())
            indices += std::to_string(cell->index());
        return indices;
    }

    int numberOfCellsInTableView(TableView&) override { return count; }
    Size cellSizeForTable(TableView&) override { return {100, 100}; }
    Ref<TableCell> tableCellAtIndex(TableView& asking, int) override { return asking.emptyCell(); }
    void tableCellTouchBegan(TableCell& cell, Point at) override {
        touches += format("press %d (%.0f,%.0f) ", cell.index(), at.x, at.y);
    }
    void tableCellTouched(TableCell& cell, Point at) override {
        touches += format("tap %d (%.0f,%.0f) ", cell.index(), at.x, at.y);
    }

    TableView* table = nullptr;
    int count = 0;
    std::string touches;
};

TEST_F(TableViewTest, OpensAtItsStartWithOnlyTheVisibleCells) {
    const struct {
        int cells;
        Direction direction;
        FillOrder order;
        Point offset;
        const char* visible;
    } cases[] = {
        {10, Direction::Vertical, FillOrder::TopDown, {0, -750}, "012"},
        {10, Direction::Vertical, FillOrder::BottomUp, {0, -750}, "789"},
        {10, Direction::Horizontal, FillOrder::BottomUp, {0, 0}, "012"},
        {2, Direction::Vertical, FillOrder::BottomUp, {0, 50}, "01"},
        {0, Direction::Vertical, FillOrder::TopDown, {0, 250}, ""},
    };
    for (const auto& each : cases) {
        build(each.cells, each.direction, each.order);
        // Ten cells are 1000 high, so the vertical list starts at 250 - 1000 = -750; two cells
        // give 50 and none gives 250. Filled from the bottom, cell 0 is lowest, so the top of the
        // list shows 7 to 9.
        EXPECT_EQ(table->contentOffset(), each.offset);
        EXPECT_EQ(visible(), each.visible);
        EXPECT_EQ(table->cellAtIndex(5), nullptr);
    }
}

TEST_F(TableViewTest, ReloadingKeepsThePlaceAsFarAsTheListReaches) {
    build(9);
    // The start would be 250 - 900 = -650, so this is 300 further down and cell 3 is the first in
    // view.
    table->setContentOffset({0, -350});
    EXPECT_EQ(visible(), "345");
    // Twenty cells keep the distance from the top. Four cells are too short for it, so the list
    // stops at its end with half of cell 1 in view. After the single cell the place is lost and
    // nine cells open at the start.
    for (const auto& [cells, shown] : {std::pair{20, "345"}, {4, "123"}, {1, "0"}, {9, "012"}}) {
        count = cells;
        table->reloadData();
        EXPECT_EQ(visible(), shown) << cells;
        // Cells that have left the view must also have left the container.
        EXPECT_EQ(table->container()->children().size(), visible().size());
    }
}

TEST_F(TableViewTest, ReportsPressesAndTapsInTheCellsSpaceButNoTapAfterADrag) {
    build(10);
    touchDispatcher().begin({130, 170});
    // Hands the table the same touch a second time; the press must still be reported once.
    table->ccTouchBegan({0, {130, 170}, {130, 170}, {130, 170}});
    touchDispatcher().end({130, 170});
    // The view's top edge is at y = 350, so cell 1 spans 150 to 250 and the touch at (130, 170) is
    // (30, 20) inside it.
    EXPECT_EQ(std::exchange(touches, {}), "press 1 (30,20) tap 1 (30,20) ");

    // Lies below the view's lower edge at y = 100, so it reports nothing.
    tap({130, 80});
    drag({130, 170}, {130, 290});
    stepFrames(60);
    EXPECT_EQ(touches, "press 1 (30,20) ");
    // The drag by 120 moves the offset from -750 to -630, and the list must not glide on after it.
    EXPECT_NEAR(table->contentOffset().y, -630, 1);
}

TEST_F(TableViewTest, AFlingGlidesOnAndTheEndsSpringBack) {
    build(8);
    table->setMaxOffset({0, 40});
    touchDispatcher().begin({130, 110});
    // Moves 60 a frame, so the list is still fast when the finger lifts. It runs past its end and
    // must settle exactly on the maximum of 40 set above.
    for (int y = 170; y <= 350; y += 60) {
        touchDispatcher().move({130, y});
        stepFrames(1);
    }
    touchDispatcher().end({130, 350});
    stepFrames(180);
    EXPECT_EQ(table->contentOffset(), Point(0, 40));

    table->scrollToStart();
    drag({130, 340}, {130, 140});
    EXPECT_LT(table->contentOffset().y, table->minOffset().y);
    stepFrames(90);
    EXPECT_EQ(table->contentOffset(), table->minOffset());
}

TEST_F(TableViewTest, TheWheelScrollsTheListUnderThePointerWithinItsRange) {
    build(10);
    touchDispatcher().turnWheel({600, 200}, -1);
    // The list is already at its start, so a turn this way must not move it. The turn before it is
    // beside the table.
    touchDispatcher().turnWheel({200, 200}, 1);
    EXPECT_EQ(table->contentOffset(), table->minOffset());
    touchDispatcher().turnWheel({200, 200}, -100);
    EXPECT_EQ(visible(), "789");
}

TEST_F(TableViewTest, DrawsOnlyWithinItsView) {
    build(10);
    table->container()->addChild(LayerColor::create(Colors::Red, 255, {1000, 1000}));
    Renderer renderer;
    const DrawList& list = renderer.record(scene(), {960, 640});
    // The cells are empty, so the one batch is the layer, which is larger than the view and has to
    // be clipped to it.
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].state.scissor, Rect(100, 100, 250, 250));
}

}  // namespace
}  // namespace engine

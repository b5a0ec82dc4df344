#pragma once

#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

/// One row or column of a `TableView`, placed by its bottom-left corner.
class TableCell : public Node {
public:
    static Ref<TableCell> create();

    int index() const { return index_; }

private:
    friend class TableView;

    int index_ = -1;
};

/// Fills a table and hears of its touches. It outlives the table, which it usually holds as a child.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int numberOfCellsInTableView(TableView& table) = 0;
    virtual Size cellSizeForTable(TableView& table) = 0;
    /// Usually fills `table.emptyCell()`.
    virtual Ref<TableCell> tableCellAtIndex(TableView& table, int index) = 0;

    /// A finger came down on a cell; the point is in the cell's space.
    virtual void tableCellTouchBegan(TableCell& /*cell*/, Point /*inCell*/) {}
    /// It was lifted again without having scrolled.
    virtual void tableCellTouched(TableCell& /*cell*/, Point /*inCell*/) {}
};

/// Where cell 0 of a vertical table is.
enum class FillOrder { BottomUp, TopDown };

/// A scrolling list of equal cells, of which only those in view exist.
class TableView : public ScrollView {
public:
    /// The source is first asked by `reloadData`, or else when the table enters the scene.
    static Ref<TableView> create(TableSource* source, Size viewSize, Direction direction,
                                 FillOrder order = FillOrder::BottomUp);
    TableView(TableSource* source, Size viewSize, Direction direction, FillOrder order);

    /// Builds the cells in view anew, at once. The first load shows the top or left end; later ones
    /// keep the place, as far as the list still reaches.
    void reloadData();
    /// Null for a cell that is out of view.
    TableCell* cellAtIndex(int index) const;
    /// The cells in view, by rising index.
    std::vector<TableCell*> visibleCells() const;

    /// A cell that went out of view, with the children it had, or else a new one.
    Ref<TableCell> dequeueCell();
    /// The same without children.
    Ref<TableCell> emptyCell();

    void onEnter() override;

private:
    void didScroll() override;
    void didPress(const Touch& touch) override;
    void didTap(const Touch& touch) override;

    float cellLength() const;
    /// Converts between a cell's index and its place counted from the container's origin, either way.
    int slotOf(int index) const;
    TableCell* cellAt(Point world) const;
    void buildCell(int index);
    void recycleCellsOutside(int first, int last);

    TableSource* source_;
    FillOrder order_;
    bool loaded_ = false;
    int count_ = 0;
    Size cellSize_;
    int pressedIndex_ = -1;
    std::map<int, Ref<TableCell>> cells_;
    std::vector<Ref<TableCell>> spareCells_;
};

}  // namespace engine

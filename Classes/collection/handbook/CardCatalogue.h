#pragma once

#include <deque>
#include <map>
#include <vector>

#include "cards/CardNotMeetScreening.h"
#include "core/widgets/CCard.h"
#include "engine/widgets/TableView.h"

namespace kvor {

class FilterBar;

/// Drops the records that are not for the handbook and orders the rest, each upgrade right after its card.
std::vector<TCardInfo> inHandbookOrder(std::vector<TCardInfo> records);

/// Base of the pages that show card definitions as a wall of faces, with filters of their own.
class CardCatalogue : public Layer, private TableSource {
public:
    void onExit() override;

protected:
    /// Lays the page out, with an empty wall.
    void buildCatalogue();
    /// Shows these records from the top, in handbook order and through the filters.
    void showRecords(std::vector<TCardInfo> records);
    TableView& table() const { return *table_; }

    virtual void OnBtnBack() = 0;

private:
    void _createFrame();
    void buildFilterRail();
    void _createButtons();
    void buildWall();

    void OnBtnSortClick(ScreeningType type);
    void OnBtnSortCallBack(int choice);
    void applyFilters();
    void onUpdate();
    void showNextPhoto();

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;

    std::vector<TCardInfo> records_;
    std::vector<const TCardInfo*> shownRecords_;
    std::map<ScreeningType, int> wanted_;  ///< The kind, quality and country; 0 is any.
    std::deque<Ref<CCard>> photoQueue_;
    TableView* table_ = nullptr;
    FilterBar* filters_ = nullptr;
    Label* counter_ = nullptr;
    Node* upperShade_ = nullptr;
    Node* lowerShade_ = nullptr;
};

}  // namespace kvor

#pragma once

#include "core/Engine.h"
#include "engine/widgets/TableView.h"

namespace kvor {

/// The mails of `mailList`. It is a child of the other page, and the mail being read is a child of it.
class UIEmail : public Layer, public TableSource {
public:
    static constexpr int kTag = 29;

    static Ref<UIEmail> create();
    bool init();

    /// Hides the list for a mail that is about to be laid over it, or shows it again as it now stands.
    void SetLayerVisible(bool visible);

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;

private:
    void OnBtnBack();

    TableView* table_ = nullptr;
};

}  // namespace kvor

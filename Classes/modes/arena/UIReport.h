#pragma once

#include <cstdint>

#include "core/Engine.h"
#include "engine/widgets/TableView.h"

namespace kvor {

/// The arena's second page: the latest battles, with revenge for the lost ones.
class UIReport : public Layer, private TableSource {
public:
    static Ref<UIReport> create();
    UIReport();

    void update(float seconds) override;

private:
    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;

    void addRevengeButton(Node& row, std::int64_t opponentId);
    void OnRevengeCallback(std::int64_t opponentId);
    void OnConfirmRevengeCallback(MenuItem* button);

    TableView* table_ = nullptr;
    std::int64_t revengeTargetId = 0;
};

}  // namespace kvor

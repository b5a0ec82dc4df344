#pragma once

#include "core/Engine.h"
#include "engine/widgets/TableView.h"

namespace kvor {

/// The league's shop. It shows the offer that `PvpManager` holds, and asks for a new one when that runs out.
class PvpShop : public Layer, private TableSource {
public:
    static Ref<PvpShop> create();
    PvpShop();

    void onReceiveData();

private:
    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;

    static void addGoods(Node& row, int index);
    static Ref<MenuItem> createMenuWithLabel(const std::string& caption, MenuCallback callback);
    static void onBuy(MenuItem* button);
    static void onRefresh();
    void countdownUpdate();

    TableView* table_ = nullptr;
    Label* countdown_ = nullptr;
};

}  // namespace kvor

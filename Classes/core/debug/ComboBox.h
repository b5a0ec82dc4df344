/*
 * Joins two roles in one object: the layer takes touches on the header, and the table calls back
 * into it for its rows.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/widgets/TableView.h"

namespace kvor {

/// A developer's drop-down picker of the game server's address. No shipped screen shows it.
class ComboBox : public Layer, public TableSource {
public:
    explicit ComboBox(std::vector<std::string> addresses);

    // Stays true after the first pick; later picks only change the address.
    bool hasChosen() const { return chosen_; }

    bool ccTouchBegan(const Touch& touch) override;

private:
    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;

    std::vector<std::string> addresses_;
    // The node pointers do not own; the children belong to the nodes they were added to.
    Sprite* header_ = nullptr;
    Label* choice_ = nullptr;
    Node* panel_ = nullptr;
    TableView* table_ = nullptr;
    bool chosen_ = false;
};

}  // namespace kvor

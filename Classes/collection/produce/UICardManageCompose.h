#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"
#include "engine/widgets/TableView.h"

namespace kvor {

/// The page that composes cards from their fragments: a grid of `GlobalData::composeCards`, which it asks
/// the server for when it enters.
class UICardManageCompose : public Layer, private TableSource {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Composition;

    static Ref<UICardManageCompose> create();
    bool init();

    /// Shows the new list and, unless the id is 0, reveals the composed card.
    void ComposeOK(int newCardId);

    void onEnter() override;
    void onExit() override;

private:
    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;

    void buildHelp();

    TableView* grid_ = nullptr;
    Label* emptyLabel_ = nullptr;
};

}  // namespace kvor

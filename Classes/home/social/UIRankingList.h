#pragma once

#include "core/Engine.h"
#include "core/records/SocialRecords.h"
#include "engine/widgets/TableView.h"

namespace kvor {

class UserInfo;

/// The arena ranking beside the player's own standing. It is a child of the other page.
class UIRankingList : public Layer, private TableSource {
public:
    static Ref<UIRankingList> create();
    bool init();

    void onExit() override;

private:
    void buildFrame();
    void buildTable();
    void buildOwnPanel(const UserInfo& player);
    void OnBtnBack();

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;

    std::vector<TRankingList> rows_;
};

}  // namespace kvor

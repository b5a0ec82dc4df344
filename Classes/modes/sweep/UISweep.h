#pragma once

#include <vector>

#include "battle/result/BattleRewards.h"
#include "core/records/CampaignRecords.h"
#include "engine/widgets/TableView.h"
#include "modes/sweep/SweepPanel.h"

namespace kvor {

/// The result of a sweep. It reveals the runs from the top while every touch is blocked, then the level-up.
class UISweep : public SweepPanel, public TableSource {
public:
    static Ref<UISweep> create(std::vector<TSweepInfo> runs, const LevelChange& levelPairs);
    UISweep(std::vector<TSweepInfo> runs, const LevelChange& levelPairs);

    bool isRevealed() const { return revealDone_; }

    void onEnter() override;
    void onExit() override;

private:
    void MoveNext();
    void ShowNext();
    void finishReveal();

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;

    std::vector<TSweepInfo> runs_;
    LevelChange levelPairs_;
    TableView* table_ = nullptr;
    int remainingRuns_;
    bool revealDone_ = false;
};

}  // namespace kvor

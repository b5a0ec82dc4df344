#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"
#include "modes/common/BattleList.h"

namespace kvor {

struct TAction;

/// The page of the daily action battles: a description, then a row for each of `GlobalData::actionBattles`.
/// It is empty until the server has sent them.
class UIAction : public Layer, public TableSource {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::ActionBattles;
    static constexpr int kCornerTag = 2;

    static Ref<UIAction> create();
    bool init();

    /// Builds the tabs and the list.
    void initActionCallback();
    void ResetOK();

    /// Battles that may still be fought today.
    static int battlesLeft(const TAction& group);

    void onExit() override;
    void update(float seconds) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    enum class RowTag { Content = 0, Menu = 1, Drop = 2 };

    void buildTabs();
    void menuStandardCallback(MenuItem* tab);
    /// Makes way for the league's pages, from which the bottom bar leads back here.
    static void leaveForLeague();
    void reloadList();
    void releaseRow();

    /// What the button of a group's row does.
    static void chooseGroup(int groupIndex);
    static void menuStartCallback(int groupIndex);
    static void OnReset(const TAction& group);
    static void onResetConfirm(const MenuItem* button, int groupId);

    // The rows (ActionRows.cpp).

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouchBegan(TableCell& cell, Point inCell) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;
    static void buildGroupRow(Node& content, int groupIndex);

    TableView* table_ = nullptr;
    Weak<Armature> scenery_;
    MoreBars moreBars_;
    Weak<TableCell> pressedRow_;
    bool slideIn_ = false;
};

}  // namespace kvor

#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/ScreenKey.h"
#include "modes/common/BattleList.h"

namespace kvor {

struct XmlMission;
struct missionInfo;

/// The missions of one campaign area, listed over its map. Cell 0 is the area's description, and the cell
/// of the trailing placeholder is its growth reward.
class UIDNF : public Layer, public TableSource {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Missions;

    static Ref<UIDNF> create();
    bool init();

    /// Shows another area, or the same one anew.
    void ReloadTableView(int areaId);
    /// Rebuilds the cells where they are.
    void refreshCells();

    /// What the button of a mission's cell does: the paid reset, the sweep choice, or the checks and the
    /// request for the battle.
    void onBtnFight(int cellIndex, bool sweepAllowed = true);
    /// The server has agreed; the battle starts in the next frame.
    void PrepareToFight(int missionId, int energyCost);

    // What the buttons of the fight checks' boxes do, on any page.

    static void noCommander();
    static void noSoldier();
    static void noEnergy(MenuItem* button);
    static void maxCard(MenuItem* button);

    void onExit() override;
    void update(float seconds) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    enum class CellTag { Content = 2, Menu = 3, Drop = 17 };

    // The list (UIDNF.cpp).

    /// Empty for an unknown area.
    const std::vector<XmlMission>& areaMissions() const;
    /// Parallel to `areaMissions`; null when the player has none.
    std::vector<missionInfo>* areaProgress() const;
    bool isGrowthCell(int index) const;
    int getCellNum() const;
    void showScenery();
    Ref<Label> _createDescription() const;
    static void showDefeatHelp();
    /// Gives the button that was pressed, if any.
    MenuItem* releaseButton();

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    void tableCellTouchBegan(TableCell& cell, Point inCell) override;

    // Its cells (MissionCells.cpp).

    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;
    void buildMissionCell(Node& content, int index);
    Ref<MenuItem> makeMissionButton(const XmlMission& mission, const missionInfo& progress, int index);
    void buildGrowthCell(Node& content, int index);

    // Their buttons (MissionActions.cpp).

    static bool canSweep(const missionInfo& progress);
    static void setCellSelected(int cellIndex, const missionInfo& progress);
    void OnSweep(int cellIndex) const;
    void getRewardCallback(MenuItem* button);
    static void offerReset(const missionInfo& progress);
    static void ResetMission(MenuItem* button);
    static void noGold();
    static bool passesChecks(const XmlMission& mission);
    static void suggest(MenuItem* button);
    static void BeforeFight(int missionId);

    int areaId_ = 0;
    TableView* table_ = nullptr;
    Weak<Armature> mapArmature_;
    MoreBars moreBars_;
    Weak<MenuItem> pressedItem_;
    bool slideInCells_ = false;
};

}  // namespace kvor

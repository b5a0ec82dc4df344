#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "core/Engine.h"
#include "core/ScreenKey.h"
#include "core/tables/Gain.h"
#include "engine/widgets/TableView.h"

namespace kvor {

struct AchievementGain;
class RemindSprite;
class UserInfo;

/// The awards page: gains, achievements and daily tasks on a tab each. A tap on a row claims it.
class UIHomePageAward : public Layer, public TableSource {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Awards;

    static Ref<UIHomePageAward> create();
    bool init();

    /// Shows the state of the rewards that has arrived, and confirms the claim that waited for it.
    void serverMessageForGain();
    /// No new state will follow the last claim.
    void forgetClaim() { selectedRow.reset(); }

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;
    void onExit() override;

private:
    /// The numbers are the tags of the tabs' buttons.
    enum class Tab { Gains = 1, Achievements = 2, DailyTasks = 4 };
    /// A record of `gainTable` or `achievementTable`, which outlive the page.
    using Row = std::variant<Gain*, AchievementGain*>;

    struct TabControls {
        MenuItem* button = nullptr;
        RemindSprite* badge = nullptr;
    };

    static int waitingOn(Tab tab);

    void buildList();
    void buildTabs();
    void buildCounters(const UserInfo& player);
    void openTabWithRewards();

    void menuStandardCallback(MenuItem* sender);
    void markTab(Tab tab);
    void switchTo(Tab tab);
    void OnGoPageCallback(MenuItem* sender);

    void initDataSource();
    void initDataSourceForGain();
    void initDataSourceForDaily();
    void addToDataSource(GainTab type);
    void initDataSourceForAchievement();
    void reloadData();
    void setGainNumber();
    void NoGain();
    /// Whether a stamp is coming down on the row, after which the list reloads.
    bool settleAchievement(int row);

    std::vector<Row> claimableRows;
    std::vector<Row> pendingRows;
    Tab currentTab = Tab::DailyTasks;
    std::optional<int> selectedRow;  ///< In `claimableRows`: the claim that awaits its reply.
    bool slideInRows = true;
    bool scrollToTop = true;

    std::map<Tab, TabControls> tabs_;
    TableView* table_ = nullptr;
    Sprite* highlight_ = nullptr;
    Label* emptyLabel_ = nullptr;
};

}  // namespace kvor

#pragma once

#include "core/ScreenKey.h"
#include "engine/widgets/TableView.h"
#include "home/rewards/RewardPopup.h"

namespace kvor {

/// The gifts for logging in on several days, side by side as `dailyLoginRewards` lists them.
class DailyLogin : public RewardPopup, public TableSource {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::DailyLogin;

    static Ref<DailyLogin> create();
    DailyLogin();

    /// The server has granted the gift of this day; `cardId` is 0 unless it was a card.
    void OnGainOK(int aimDays, int cardId);

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouchBegan(TableCell& cell, Point inCell) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;

    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    void scrollToFirstClaimable();

    TableView* table_;
};

}  // namespace kvor

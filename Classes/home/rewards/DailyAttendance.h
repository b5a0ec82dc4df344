#pragma once

#include <ctime>
#include <vector>

#include "engine/widgets/TableView.h"
#include "home/rewards/OneDay.h"
#include "home/rewards/RewardPopup.h"

namespace kvor {

class CCard;

/// The month's attendance calendar. Its days come from the server at sign-in and outlast the popup.
class DailyAttendance : public RewardPopup, public TableSource {
public:
    static inline int Month = 1;
    static inline int Num = 0;              ///< Days signed this month.
    static inline std::time_t LastSec = 0;  ///< When the last one was, on the device's clock.
    static inline std::vector<TDayGain> DailyAttendanceData;
    /// The calendar that is open.
    static inline Weak<DailyAttendance> pThis;

    static bool IsHaveNewSign();
    static void clearData();

    static Ref<DailyAttendance> create();
    DailyAttendance();

    /// Draws the days anew.
    void UpdateDataOK();
    void setSignTimes(int days);

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouchBegan(TableCell& cell, Point inCell) override;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;

private:
    /// Asks for another month's days, or makes the next day due when a new one has begun.
    static void UpdateData();

    void buildPanels();
    void buildDays();
    void showFeaturedCard();
    void updateArrows();
    /// Gives the day that was pressed, if any.
    OneDay* releaseDay();

    Label* countLabel_ = nullptr;
    TableView* table_ = nullptr;
    Node* moreAbove_ = nullptr;
    Node* moreBelow_ = nullptr;
    Weak<CCard> featuredCard_;
    Weak<OneDay> pressedDay_;
    float touchStartY_ = 0;
};

}  // namespace kvor

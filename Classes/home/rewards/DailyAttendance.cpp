/*
 * Keeps a month of attendance days in static data and shows them as a calendar, five days to a
 * row, beside a featured card. Opening the popup first brings the data in line with the device's
 * date, asking the server if the list is empty or belongs to another month, and then draws what is
 * there; UpdateDataOK draws it again from the same data. The table reports which day a touch began
 * on, and the touch handlers here decide whether lifting the finger counts as a tap on it.
 */
#include "home/rewards/DailyAttendance.h"

#include "collection/detail/CardDetail.h"
#include "core/GlobalData.h"
#include "core/LocalDate.h"
#include "core/widgets/CCard.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTimesText = 30040;
constexpr int kSignedText = 31106;
constexpr int kFeaturedText = 31116;

constexpr float kFontSize = 24;
constexpr int kDaysPerRow = 5;
constexpr Size kGridSize{526, 286};
constexpr Size kRowSize{526, 95};
constexpr Size kArrowSize{523, 26};
constexpr float kCountWidth = 305;
constexpr float kFeaturedScale = 0.515f;
constexpr float kDragThatReleases = 10;
constexpr Timing kArrowUpdate{.interval = 0.1f};

// Offsets from the frame's centre.
constexpr Point kCountOffset{0, 160};
constexpr Point kGridPanelOffset{-104, -22};
constexpr Point kGridOffset{-366, -164};
constexpr Point kUpperArrowOffset{-104, 110};
constexpr Point kLowerArrowOffset{-104, -152};
constexpr Point kFeaturedOffset{264, -34};

}  // namespace

bool DailyAttendance::IsHaveNewSign() {
    return std::ranges::count(DailyAttendanceData, eDayState::Due, &TDayGain::state) > 0;
}

void DailyAttendance::clearData() {
    DailyAttendanceData.clear();
    // 1 is also a real month, so this value alone does not mark the data as missing. UpdateData
    // therefore tests for an empty list as well.
    Month = 1;
    Num = 0;
    LastSec = 0;
}

void DailyAttendance::UpdateData() {
    const std::tm today = localDate(now());
    // tm_mon counts from 0 while Month counts from 1: in March tm_mon is 2 and Month should be 3.
    if (DailyAttendanceData.empty() || today.tm_mon + 1 != Month) {
        clearData();
        service().AttendanceData();
        return;
    }
    // Num is both the count of signed days and the index of the next one. It must be at least 1
    // for the step back to the last signed day, and below the size for the next day to exist.
    // Comparing days of the month tells whether a new day has begun.
    if (Num <= 0 || Num >= std::ssize(DailyAttendanceData) || localDate(LastSec).tm_mday >= today.tm_mday)
        return;
    const auto next = DailyAttendanceData.begin() + Num;
    const auto last = std::prev(next);
    // With Num at 4, index 3 turns from SignedToday to SignedEarlier and index 4 from Later to
    // Due. A second call finds neither state any more and changes nothing.
    if (last->state == eDayState::SignedToday && next->state == eDayState::Later) {
        last->state = eDayState::SignedEarlier;
        next->state = eDayState::Due;
    }
}

Ref<DailyAttendance> DailyAttendance::create() {
    return make<DailyAttendance>();
}

DailyAttendance::DailyAttendance() : RewardPopup(eResources::Attendance, "qdjl.png") {
    schedule(&DailyAttendance::updateArrows, kArrowUpdate);
    buildPanels();
    buildDays();
    // Comes after the build steps because UpdateDataOK writes to the label and the table. If
    // UpdateData has just emptied the list, this draws a count of zero and one empty row.
    UpdateData();
    UpdateDataOK();
}

void DailyAttendance::buildPanels() {
    const Placement count{.at = inFrame(kCountOffset), .z = Z::Panels};
    NineSlice* plate = add(NineSlice::create("qdbg.png", {40, 10, 10, 10}), count);
    plate->setContentSize({kCountWidth, plate->height()});
    countLabel_ = add(Label::create("", kFontSize), count);

    add(NineSlice::create("qd_bg1.png", {}, {542, 306}), {.at = inFrame(kGridPanelOffset), .z = Z::Panels});
    add(NineSlice::create("qd_bg2.png", {}, {200, 275}), {.at = inFrame(kFeaturedOffset), .z = Z::Panels});
    add(Label::create(text(kFeaturedText), kFontSize),
        {.at = inFrame(kFeaturedOffset + Point{0, 150}), .z = Z::Panels});
}

void DailyAttendance::buildDays() {
    table_ = add(TableView::create(this, kGridSize, Direction::Vertical, FillOrder::TopDown),
                 {.at = inFrame(kGridOffset), .z = Z::Controls});
    forwardTouchesTo(table_);

    // Both bars use the same picture, the lower one turned upside down, and stay hidden until
    // updateArrows first runs.
    const auto addArrow = [this](Point offset) {
        Node* bar = add(NineSlice::create("artresource/UI/layer01.png", {}, kArrowSize),
                        {.at = inFrame(offset), .z = Z::Shades});
        bar->setVisible(false);
        return bar;
    };
    moreAbove_ = addArrow(kUpperArrowOffset);
    moreBelow_ = addArrow(kLowerArrowOffset);
    moreBelow_->setRotation(180);
}

void DailyAttendance::UpdateDataOK() {
    setSignTimes(Num);
    showFeaturedCard();
    table_->reloadData();
    table_->scrollToStart();
}

void DailyAttendance::setSignTimes(int days) {
    countLabel_->setText(text(kSignedText) + std::to_string(days) + text(kTimesText));
}

// Features the first day that gives a card; for such a day amount holds the card's id, not a
// quantity. Without one, the card already shown stays.
void DailyAttendance::showFeaturedCard() {
    const auto day = std::ranges::find_if(DailyAttendanceData, [](const TDayGain& each) {
        return each.type == TDayGain::Type::Card && each.amount != 0;
    });
    if (day == DailyAttendanceData.end())
        return;
    if (featuredCard_)
        featuredCard_->removeFromParent();
    featuredCard_ = add(CCard::createShown(day->amount, kFeaturedScale),
                        {.at = inFrame(kFeaturedOffset + Point{0, 15}), .z = Z::Panels});
}

// Runs every 0.1 seconds. The offset rises from minOffset at the top to maxOffset at the last row,
// so the lower bar goes away at the end and the upper one appears once the table has left the top.
void DailyAttendance::updateArrows() {
    const float offset = table_->contentOffset().y;
    const bool atEnd = offset >= table_->maxOffset().y;
    moreBelow_->setVisible(!atEnd);
    moreAbove_->setVisible(atEnd || offset > table_->minOffset().y);
}

int DailyAttendance::numberOfCellsInTableView(TableView& /*table*/) {
    // Without days the calendar shows one empty row.
    return std::max((static_cast<int>(DailyAttendanceData.size()) + kDaysPerRow - 1) / kDaysPerRow, 1);
}

Size DailyAttendance::cellSizeForTable(TableView& /*table*/) {
    return kRowSize;
}

Ref<TableCell> DailyAttendance::tableCellAtIndex(TableView& table, int index) {
    auto row = table.emptyCell();
    const auto first = static_cast<std::size_t>(index) * kDaysPerRow;
    Point position = OneDay::kSize.centre();
    // The bound by the list's size leaves the last row short. With 31 days, row 6 starts at index
    // 30 and holds a single day.
    for (std::size_t day = first; day < std::min(first + kDaysPerRow, DailyAttendanceData.size()); ++day) {
        row->add(OneDay::create(DailyAttendanceData[day]), {.at = position});
        position.x += OneDay::kSize.width;
    }
    return row;
}

// Only remembers and highlights the day. The action waits for ccTouchEnded, so a drag can still
// call it off. A touch between two days marks none.
void DailyAttendance::tableCellTouchBegan(TableCell& cell, Point inCell) {
    for (Node* day : cell.children()) {
        if (day->boundingBox().contains(inCell)) {
            pressedDay_ = static_cast<OneDay*>(day);
            pressedDay_->setSelected(true);
            return;
        }
    }
}

// Empties pressedDay_ as it hands the day over, so one press cannot be used twice. The reference
// is weak, so the result is null if the day has gone in the meantime.
OneDay* DailyAttendance::releaseDay() {
    OneDay* day = std::exchange(pressedDay_, {});
    if (day)
        day->setSelected(false);
    return day;
}

bool DailyAttendance::ccTouchBegan(const Touch& touch) {
    // Must come before the base class's handler, through which the table may mark a new day;
    // afterwards it would drop that one.
    releaseDay();
    touchStartY_ = touch.location.y;
    if (featuredCard_ && featuredCard_->containsWorldPoint(touch.location))
        CardDetail::open(featuredCard_->info().cardId, touch.location);
    return RewardPopup::ccTouchBegan(touch);
}

void DailyAttendance::ccTouchMoved(const Touch& touch) {
    RewardPopup::ccTouchMoved(touch);
    // Only vertical movement counts, as that is how the table scrolls. A finger that goes from 300
    // to 311 releases the day, at 310 it does not yet.
    if (std::abs(touch.location.y - touchStartY_) > kDragThatReleases)
        releaseDay();
}

void DailyAttendance::ccTouchEnded(const Touch& touch) {
    RewardPopup::ccTouchEnded(touch);
    // Null after a drag or a press beside the days, so nothing is clicked then.
    if (OneDay* day = releaseDay())
        day->Clicked();
}

void DailyAttendance::ccTouchCancelled(const Touch& touch) {
    RewardPopup::ccTouchCancelled(touch);
    // A cancelled touch clears the highlight without clicking the day.
    releaseDay();
}

void DailyAttendance::onEnter() {
    RewardPopup::onEnter();
    // Set only between onEnter and onExit, so pThis is empty while no calendar is on stage.
    pThis = this;
}

void DailyAttendance::onExit() {
    pThis = nullptr;
    RewardPopup::onExit();
}

}  // namespace kvor

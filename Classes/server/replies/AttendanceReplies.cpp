/*
 * Keeps the sign-in calendar of the month: one reply loads it, the other confirms a signed day
 * with its reward. The loaded month, count, time and day list live in static members of
 * DailyAttendance, so they are there whether or not the calendar is open. The reward reply credits
 * the player, marks the due day in that stored list and then refreshes the open views, which must
 * come last because they show the stored values.
 */
#include "core/GlobalData.h"
#include "core/LocalDate.h"
#include "core/player/UserInfo.h"
#include "home/UIHomePage.h"
#include "home/rewards/DailyAttendance.h"
#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

std::time_t signedAt(const ServiceMessage& reply) {
    // A missing or negative time counts as 0 before the clock offset is taken off.
    return std::max<std::time_t>(reply.number64("time"), 0) - kServerClockOffset;
}

eDayState stateOf(int day, int daysSigned, bool signedToday) {
    // With 3 days signed and today among them, days 1 and 2 are SignedEarlier, 3 is SignedToday
    // and 4 is Later. If today is not signed yet, 1 to 3 are SignedEarlier, 4 is Due and the rest
    // Later.
    if (day <= daysSigned)
        return day == daysSigned && signedToday ? eDayState::SignedToday : eDayState::SignedEarlier;
    return day - 1 == daysSigned && !signedToday ? eDayState::Due : eDayState::Later;
}

/// A malformed entry is left out, and the days after it keep their numbers.
std::vector<TDayGain> readDays(const ServiceMessage& reply, int daysSigned, bool signedToday) {
    std::vector<TDayGain> days;
    int day = 0;
    for (const Fields& entry : reply.records("xmlData", ";", "|")) {
        // Counted before the entry is checked, so a skipped entry still uses up its day number.
        ++day;
        const auto type = static_cast<TDayGain::Type>(entry.number(0));
        if (entry.size() >= 2 && type >= TDayGain::Type::Money && type <= TDayGain::Type::Gold)
            days.push_back({day, type, stateOf(day, daysSigned, signedToday), entry.number(1)});
    }
    return days;
}

/// Unlike those of other claims, these amounts are totals.
void takeTotals(UserInfo& player, const ServiceMessage& reply) {
    // Each balance is set only if its key is present, because an absent one would read as 0 and
    // wipe it out.
    if (reply.has("gold"))
        player.setGold(reply.number("gold"));
    if (reply.has("money"))
        player.setMoney(reply.number("money"));
    if (reply.has("fragment"))
        player.setFragment(reply.number("fragment"));

    const int cardId = reply.number("card");
    std::vector<int>& collected = game().collectedCardIds;
    // The id is noted as collected once, and only if initWithID accepts it.
    if (player.initWithID(cardId) && std::ranges::find(collected, cardId) == collected.end())
        collected.push_back(cardId);
}

void showDaySigned() {
    DailyAttendance* calendar = DailyAttendance::pThis;
    // Clears the waiting cell while taking it, so that a later reply cannot reach the same cell
    // again.
    if (OneDay* cell = std::exchange(OneDay::pNet, {})) {
        cell->setState(eDayState::SignedToday);
        cell->GetGain();
    } else if (calendar) {
        // The cell that asked has been drawn anew since, as still due.
        calendar->UpdateDataOK();
    }
    if (calendar)
        calendar->setSignTimes(DailyAttendance::Num);

    if (auto* home = findScreen<UIHomePage>()) {
        home->setMoneyShow();
        home->setGoldShow();
        home->setEnergyShow();
        home->removeAttendanceDot();
    }
}

}  // namespace

int Service::AttendanceDataOK(const ServiceMessage& reply) {
    if (!checkResult(reply))
        return kFailed;
    DailyAttendance::Month = reply.number("month");
    DailyAttendance::Num = reply.number("num");
    DailyAttendance::LastSec = std::abs(signedAt(reply));
    // Reads the count and time stored just above, so those two have to be set first.
    DailyAttendance::DailyAttendanceData =
        readDays(reply, DailyAttendance::Num, isSameDay(DailyAttendance::LastSec, now()));
    if (DailyAttendance::pThis)
        DailyAttendance::pThis->UpdateDataOK();
    return kApplied;
}

int Service::AttendanceRewardOK(const ServiceMessage& reply) {
    UserInfo* player = ownPlayer();
    if (!finishRequest(reply) || !player)
        return kFailed;
    takeTotals(*player, reply);
    DailyAttendance::Num = reply.number("num");
    DailyAttendance::LastSec = signedAt(reply);
    std::vector<TDayGain>& days = DailyAttendance::DailyAttendanceData;
    // stateOf makes at most one day Due, so the first match is the one just signed. If none is
    // due, the list stays unchanged.
    if (const auto due = std::ranges::find(days, eDayState::Due, &TDayGain::state); due != days.end())
        due->state = eDayState::SignedToday;
    showDaySigned();
    return kApplied;
}

}  // namespace kvor

/*
 * Splits a moment into calendar parts in the machine's time zone, shifting it by the zone's offset
 * so that days change at local midnight.
 */
#include "localserver/model/Time.h"

#include <chrono>
#include <ctime>

namespace localserver {

LocalTime::LocalTime(Time time) {
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);

    const int year = local.tm_year + 1900;
    const auto lastDay = std::chrono::year(year) / (local.tm_mon + 1) / std::chrono::last;
    // One hour east of UTC, time 82800 becomes 86400, so day is 1 and midnight is 82800.
    day = static_cast<int>((time + local.tm_gmtoff) / kDay);
    month = year * 12 + local.tm_mon;
    daysInMonth = static_cast<int>(static_cast<unsigned>(lastDay.day()));
    midnight = time - (time + local.tm_gmtoff) % kDay;
}

}  // namespace localserver

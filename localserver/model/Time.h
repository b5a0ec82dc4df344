#pragma once

#include <cstdint>

namespace localserver {

/// Seconds since the epoch.
using Time = std::int64_t;

inline constexpr Time kMinute = 60;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;

/// Times on the wire run eight hours ahead of the epoch's.
constexpr Time wireTime(Time time) {
    return time + 8 * kHour;
}

/// A moment in the machine's time zone.
struct LocalTime {
    explicit LocalTime(Time time);

    int day;    ///< Days since the epoch.
    int month;  ///< Months since year 0.
    int daysInMonth;
    Time midnight;  ///< When the day began.
};

}  // namespace localserver

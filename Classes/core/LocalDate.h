/*
 * Compares moments by the device's local calendar: `tm_yday` alone repeats every year, so
 * `isSameDay` needs `tm_year` to match as well.
 */
#pragma once

#include <ctime>

namespace kvor {

/// The moment on the device's calendar.
inline std::tm localDate(std::time_t moment) {
    std::tm date{};
    localtime_r(&moment, &date);
    return date;
}

inline bool isSameDay(std::time_t first, std::time_t second) {
    const std::tm one = localDate(first);
    const std::tm other = localDate(second);
    return one.tm_year == other.tm_year && one.tm_yday == other.tm_yday;
}

}  // namespace kvor

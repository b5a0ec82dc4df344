#pragma once

#include <ctime>
#include <string>

#include "engine/base/Log.h"

namespace kvor {

inline constexpr std::time_t kMinute = 60;
inline constexpr std::time_t kHour = 60 * kMinute;
inline constexpr std::time_t kDay = 24 * kHour;

/// "HH:MM:SS", in which the hours may exceed a day.
inline std::string clockText(std::time_t seconds) {
    return engine::format("%02d:%02d:%02d", static_cast<int>(seconds / kHour),
                          static_cast<int>(seconds % kHour / kMinute), static_cast<int>(seconds % kMinute));
}

}  // namespace kvor

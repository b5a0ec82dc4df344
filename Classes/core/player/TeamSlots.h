#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace kvor {

/// The level at which each team slot opens.
inline constexpr std::array teamOpenLevels{0, 10, 20, 25, 30, 35, 40, 45, 50, 55};

/// Nothing for a level outside 0 to 999, where the server's own count holds.
inline std::optional<int> teamsOpenAt(int level) {
    constexpr int kHighestLevel = 999;
    if (level < 0 || level > kHighestLevel)
        return std::nullopt;
    return static_cast<int>(std::ranges::upper_bound(teamOpenLevels, level) - teamOpenLevels.begin());
}

}  // namespace kvor

#pragma once

#include <string>
#include <vector>

namespace kvor {

/// One level of an achievement.
struct AchievementGroup {
    int growId = 0;
    std::string des{};
    std::string obj{};  ///< Pieces separated by ":"; the last is the count to reach.
    int gainGold = 0;
    bool done = false;
};

/// An achievement: its levels from the table, and how far the server says the player has come.
struct AchievementGain {
    /// The achievement's key in `gainStates` and in a claim.
    static std::string stateKey(int id);

    /// Fills the built members and answers whether the current level can be claimed.
    /// Without a usable state the achievement stands at the start of its first level.
    bool achievementState();

    int id = 0;
    std::string name{};
    std::string icon{};
    std::vector<AchievementGroup> groups{};

    // Built.
    int level = 0;  ///< Levels claimed, which is the index of the current one.
    int completedCount = 0;
    std::string levelText{};
    std::string rewardText{};
    std::string progressText{};
    float progressRatio = 0;
};

}  // namespace kvor

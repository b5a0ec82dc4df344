#pragma once

#include <map>
#include <string>
#include <vector>

namespace kvor {

/// The player's progress in one mission.
struct missionInfo {
    static constexpr int kMaxStars = 3;

    int missionId = 0;  ///< 0 for the placeholder at either end of an area.
    int areaId = 0;
    int nextMissionId = 0;
    int completed = 0;  ///< Compared with the mission's `CompleteNum`.
    int money = 0;
    float progress = 0;  ///< Per cent.
    bool isOpen = false;
    std::string progressText = "0%";
    int energy = 0;
    int exp = 0;
    int stars = 0;
    int attacksUsed = 0;
    int resetsToday = 0;
};

/// The reward for three stars in every mission of an area.
enum class GrowState { NotEarned = 0, Claimable = 1, Claimed = 2 };

/// The player's progress in one area.
struct missionAreaInfo {
    int areaId = 0;
    std::string name{};
    std::string picture{};
    int gainGold = 0;
    GrowState growState = GrowState::NotEarned;
};

/// A group of action battles.
struct TAction {
    static constexpr int kFirstLimitedKind = 3;

    int kind = 0;  ///< The limited kinds have a drop card and a count-down.
    int groupId = 0;
    int doneToday = 0;
    int resetsToday = 0;
    int secondsLeft = 0;
    std::vector<int> battleIds{};
};

/// The winnings of one run of a sweep.
struct TSweepInfo {
    int run = 0;  ///< From 1.
    int exp = 0;
    int money = 0;
    std::vector<std::string> cardIds{};
    std::map<std::string, int> fragments{};  ///< Counts by card id.
};

}  // namespace kvor

#pragma once

#include <string>
#include <vector>

#include "localserver/game/Work.h"

namespace localserver {

enum class RewardTab { Rewards, Achievements, DailyTasks };

/// One row of the awards page as it stands for a player.
struct Reward {
    std::string state = "0";  ///< As the client reads it; "0" hides the row.
    bool ready = false;
    Goods goods{};
    std::string dailyMark{};  ///< For a reward that returns: what claiming it marks for the rest of the day.
    std::string key{};
    RewardTab tab = RewardTab::Rewards;
};

std::vector<Reward> allRewards(Work& work, const Player& player);

}  // namespace localserver

#pragma once

#include <string>
#include <vector>

namespace kvor {

/// What a level-up changed. A new level of 0 means that there was none.
struct LevelChange {
    struct Pair {
        int before = 0;
        int after = 0;
    };

    Pair level;
    Pair energy;
    Pair maxEnergy;
};

/// What the server granted for a battle. The default is a result without rewards.
struct BattleRewards {
    int exp = 0;
    int money = 0;
    int honour = 0;
    int fragments = 0;
    int stars = 0;
    LevelChange levelChange{};
    std::vector<std::string> cards{};
    std::vector<std::string> fragmentCards{};
};

}  // namespace kvor

#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace kvor {

/// A band of arena places and its daily reward.
struct TRankRewardTable {
    int rankFrom = 0;
    int rankTo = 0;
    int gainGold = 0;
    std::string des{};
};

/// A past arena battle.
struct TReportInfo {
    bool isNew = false;
    std::string opponentName{};
    std::time_t time = 0;  ///< On the server's clock.
    bool won = false;
    int gloryChange = 0;
    std::int64_t opponentId = 0;
    int portraitCardId = 0;
    std::string rankLevel{};
};

/// An opponent that the arena offers.
struct TEnemyInfo {
    std::int64_t userId = 0;
    std::string name{};
    int leaderCardId = 0;
};

/// An opponent in the real-time list.
struct TPvpUsers {
    static constexpr std::int64_t kRobotId = -100;

    std::int64_t userId = 0;
    int cardId = 0;
    std::string name{};
};

/// A recorded round of a running match.
struct TVideo {
    std::string attackSide{};
    int newCardId = 0;
    int round = 0;
    std::string randomNumbers{};  ///< Each followed by "|".
    int cardCount = 0;
};

/// How a running match began.
struct TVideoBegin {
    struct Side {
        std::string name{};
        std::int64_t userId = 0;
        int sideValue = 0;
        bool movesFirst = false;
        int cardCount = 0;
        std::vector<std::string> cardIds{};
    };

    Side own{};
    Side opponent{};
};

/// An offer of the league shop.
struct TPvpShop {
    int goodsKind = 0;
    int itemId = 0;
    int cost = 0;
    int count = 0;
};

}  // namespace kvor

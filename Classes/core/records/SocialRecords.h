#pragma once

#include <string>

namespace kvor {

struct TMailList {
    int id = 0;
    std::string date{};
    std::string daysLeft{};
    std::string title{};
    std::string body{};  ///< Empty until the mail is opened.
    int money = 0;
    int gold = 0;
    int fragments = 0;
    std::string cards{};  ///< Ids joined by "$"; "0" when there are none.
    bool isNew = false;   ///< Unread, with its attachments unclaimed.
};

struct TAnnouncement {
    int id = 0;
    int kind = 0;  ///< Below 0 it belongs on the start screen, otherwise in the game.
    std::string title{};
    std::string text{};
};

/// A line for the broadcast banner.
struct TDrawCardBoardcast {
    enum class Type { System = 1, Draw = 2 };

    Type type = Type::System;
    std::string userName{};
    int drawKind = 0;
    int cardRarity = 0;
    int cardId = 0;
    std::string content{};  ///< Only for a system message.
};

struct TChatMessage {
    std::string userName{};
    std::string content{};
};

/// A reward for having logged in on a number of days.
struct TDailyLogin {
    static constexpr int kClaimed = -1;

    int state = 0;
    int loginDays = 0;
    int aimDays = 0;  ///< Also the reward's identity in requests.
    int money = 0;
    int gold = 0;
    int fragments = 0;
    int cardId = 0;
};

struct TRankingList {
    int place = 0;
    std::string name{};
    std::string rankName{};
    int rankId = 0;
    int points = 0;
    int trend = 0;           ///< Positive when rising, negative when falling.
    int portraitCardId = 0;  ///< Sent for the first three places only.
};

}  // namespace kvor

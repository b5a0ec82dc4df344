#pragma once

#include <string>

namespace kvor {

enum class GainDisplay { Claimable = 0, Pending = 1, Hidden = 2 };

enum class GainTab { Gains = 1, DailyTasks = 2 };

/// The key in `gainStates` of how often the player has recharged.
inline constexpr auto kRechargeCountKey = "rechargeCount";

/// A row of the awards page: its definition from the table, and what the server's state makes of it.
struct Gain {
    /// Fills the built members, and the amounts that the server decides, from the row's entry in `gainStates`.
    GainDisplay manageGainInfo();

    int Id = 0;
    std::string Title{};
    std::string Des{};  ///< The row's kind: its key in the table and in `gainStates`.
    std::string Content1{};
    std::string LoginProgress{};
    int Anim = 0;  ///< For a recharge reward, the number of recharges it takes.
    std::string Image{};
    bool EveryDay = false;
    int Money = 0;
    int Diamond = 0;  ///< Gold.
    int Energy = 0;
    int CardID = 0;
    int Fragment = 0;
    std::string Page{};  ///< Where the row's go button leads.
    GainTab Type{};
    std::string FormatInfo{};

    // Built.
    std::string titleText{};
    std::string contentText{};
    std::string progressText{};
    std::string rewardText{};
    float progressRatio = 0;
    int missionId = 0;
};

}  // namespace kvor

#pragma once

namespace kvor {

/// A group of sprite sheets that a screen loads when it opens and removes when it leaves.
enum class eResources {
    Common = 0,
    Home = 1,
    Battle = 2,
    Cards = 3,
    CardFilters = 4,
    Missions = 5,
    Awards = 6,
    CommonWidgets = 7,
    CardDetail = 8,
    Arena = 9,
    CommonCards = 10,
    Market = 11,
    LeaderChoice = 12,
    Other = 13,
    BattleResult = 14,
    Mail = 15,
    Start = 16,
    ActionBattles = 17,
    Guide = 18,
    Popup = 19,
    Announcements = 20,
    Purchase = 21,
    Loading = 22,
    Copy = 23,
    Unlock = 24,
    BattleOptions = 25,
    Attendance = 26,
    DailyLogin = 27,
    LevelUp = 28,
    PvpList = 29,
    Defeat = 30,
    Sweep = 31,
    Recharge = 32,
};

}  // namespace kvor

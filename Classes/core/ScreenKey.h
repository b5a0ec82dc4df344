#pragma once

namespace kvor {

/// The keys under which screens stand in `layerRegistry`.
enum class ScreenKey {
    Root = 1,
    BottomBar = 2,
    Home = 5,
    Awards = 6,
    Missions = 7,
    Chapters = 8,
    Battle = 9,
    BattleHud = 10,
    Market = 11,
    Other = 12,
    ActionBattles = 13,
    Team = 14,
    CardManagement = 15,
    BattleResult = 16,
    Upgrade = 17,
    Sale = 18,
    Composition = 21,
    Arena = 27,
    Spinner = 30,
    LeaderChoice = 31,
    Start = 32,
    Login = 33,
    Bind = 35,
    ChangePassword = 36,
    Loading = 38,
    GiftCode = 40,
    PurchaseWait = 41,
    ServerListWait = 42,
    UpdateProgress = 43,
    Broadcast = 44,
    Copy = 47,
    Tip = 48,
    BattleEffects = 50,
    BattleLeaderEffects = 51,
    ArenaSearch = 53,
    DailyLogin = 54,
    ActionChoice = 55,
    PvpList = 59,
    TouchBlocker = 61,
    BattleBackground = 63,
    BattleEnvironment = 64,
    BattleCards = 65,
    League = 66,
    Recharge = 67,
};

/// A top-level screen; the numbers are those of its `ScreenKey`.
enum class eUIController {
    None = -1,  ///< Also the awards page.
    Home = 5,
    Campaign = 7,
    Battle = 9,
    Market = 11,
    Other = 12,
    ActionBattles = 13,
    CardManagement = 15,
    Arena = 27,
};

}  // namespace kvor

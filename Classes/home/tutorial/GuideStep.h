#pragma once

/// The tutorial's steps. The server stores these numbers, so they stay plain integers.
namespace kvor::GuideStep {

enum : int {
    None = -1,

    // Hints, each shown once. A hint's number is also its bit in `guideMark`.
    SaleHint = 0,
    ArenaHint = 1,
    CountrySkillHint = 2,
    CardDetailHint = 3,
    UpgradableHint = 5,
    CopyHint = 6,
    DefeatFilterHint = 7,
    NewCardFilterHint = 8,
    SecondCardHint = 16,

    // The first battle.
    Welcome = 1001,
    BattleGoal = 1002,
    Commanders = 1003,
    InspectCard = 1004,
    CardValues = 1005,
    PlayFirstCard = 1006,
    CardOnField = 1007,
    AwaitEnemyCard = 1008,
    EnemyCountdown = 1009,
    ResumeBattle = 1010,
    KeepPlaying = 1011,
    IdleReminder = 1012,

    // Its scripted events.
    AmbushDue = 5000,
    Paratroopers = 5001,
    PlayBomb = 5002,
    BombFalls = 5003,

    // The main line: a first recruit.
    Start = 2000,
    RecruitOpenCards = 2001,
    RecruitJoinTeam = 2002,
    RecruitOpenCampaign = 2003,
    RecruitFight = 2004,
    RecruitFought = 2005,

    // A card draw.
    DrawIntroduction = 3001,
    DrawOpenMarket = 3002,
    DrawCard = 3003,
    DrawCloseResult = 3004,
    DrawOpenCards = 3005,
    DrawJoinTeam = 3006,
    DrawOpenCampaign = 3007,
    DrawFight = 3008,
    DrawFought = 3009,

    // A purchase and an upgrade.
    ShopIntroduction = 4001,
    ShopOpenMarket = 4002,
    ShopOpenTab = 4003,
    ShopBuyCard = 4004,
    UpgradeIntroduction = 4005,
    UpgradeOpenCards = 4006,
    UpgradeOpenTab = 4007,
    UpgradeChooseCard = 4008,
    UpgradeExplanation = 4009,
    UpgradeConfirm = 4010,
    UpgradeRunning = 4011,
    UpgradeOpenTeam = 4012,
    UpgradeJoinTeam = 4013,
    UpgradeOpenCampaign = 4014,
    Farewell = 4015,

    // Filtering, after a defeat.
    DefeatFilterStart = 6000,
    DefeatFilterRemoveFirst = 6001,
    DefeatFilterRemoveSecond = 6002,
    DefeatFilterChooseKind = 6003,
    DefeatFilterOpenSort = 6004,
    DefeatFilterChooseSort = 6005,
    DefeatFilterAddFirst = 6006,
    DefeatFilterAddSecond = 6007,
    DefeatFilterOpenCampaign = 6008,
    DefeatFilterEnd = 6009,

    // Filtering, for a new card.
    NewCardFilterStart = 7000,
    NewCardFilterChooseKind = 7001,
    NewCardFilterAdd = 7002,
    NewCardFilterOpenCampaign = 7004,
    NewCardFilterEnd = 7005,

    Finished = 9999,
};

/// The first battle's events and the filter lines cannot be resumed, so they are saved as where they end.
constexpr int savedAs(int step) {
    if (step >= DefeatFilterStart)
        return Finished;
    return step >= AmbushDue ? Start : step;
}

}  // namespace kvor::GuideStep

#pragma once

namespace kvor {

enum class BattleKind {
    None = 0,
    Campaign = 200,
    Arena = 201,
    Action = 202,
    RealTimePvp = 203,
    PlatformChallenge = 204,
};

enum class BattleMode { None = 0, Local = 1, PvpRound = 2, PvpWaiting = 3, Replay = 4 };

/// The special rule of an action battle's field.
enum class Environment {
    None = 0,
    Unite = 1,
    Summon = 2,
    Radiation = 3,
    AlwaysDodge = 5,
    EnemyMissiles = 6,
    NoOwnJam = 7,
    EnemyIntercepts = 8,
};

/// How a zone lays out its cards.
enum class BattleLayout { Team = 0, Battlefield = 1 };

}  // namespace kvor

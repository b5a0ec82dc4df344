#pragma once

namespace localserver {

/// Why a request is refused. Each code has a text in the table of server errors.
enum class Code {
    BadRequest = 10001,
    NotAvailable = 10002,
    LevelTooLow = 10003,
    AlreadyClaimed = 10004,
    LimitReached = 10005,
    NotEnoughFragments = 10006,
    NotEnoughBadges = 10007,
    BadName = 10008,
    NotOwned = 10009,
    InvalidTeam = 10010,
    CoolingDown = 10011,
    NoOpponent = 10012,
    OpponentProtected = 10013,
    UnknownGiftCode = 20002,
    GiftCodeUsed = 20003,
    NotEnoughGold = 20021,
    NotSignedIn = 30001,
    NotEnoughEnergy = 30007,
    NotEnoughCards = 30022,
    NotEnoughMoney = 30024,
    NotUpgradable = 30025,
    NoPlayerYet = 30027,
    NameTaken = 30039,
    CollectionFull = 30040,
    LoginRefused = 40004,
};

}  // namespace localserver

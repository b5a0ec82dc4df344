#pragma once

namespace kvor {

/// The numbered texts that several screens of the lobby share.
enum class LobbyText {
    Claimed = 20110,
    UserCentre = 20239,
    Energy = 30004,
    RankCaption = 30031,
    Days = 30048,
    Unranked = 30072,
    LevelNeededPrefix = 31046,
    LevelNeededSuffix = 31047,
};

}  // namespace kvor

#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

/// The numbered texts that several screens share. A screen names its own beside their use.
enum class Text {
    RewardPrefix = 20068,
    Go = 20222,
    Gold = 30212,
    Money = 30213,
    TenThousands = 30227,
    NoticeTitle = 31001,
    Ok = 31002,
    Cancel = 31003,
    NoEnergyTitle = 31006,
    NoEnergy = 31007,
    NoGoldTitle = 31014,
    NoGold = 31015,
    NoMoneyTitle = 31016,
    NoMoney = 31017,
    EarnMoney = 31018,
    Buy = 31019,
    OrdinalPrefix = 35020,
    ChapterSuffix = 35021,
};

/// Rich-text tags of the resource pictures.
namespace Icon {
inline constexpr auto Gold = "[/1a008]";
inline constexpr auto Money = "[/1a009]";
inline constexpr auto Experience = "[/1a010]";
inline constexpr auto Energy = "[/1a011]";
inline constexpr auto Fragment = "[/1a015]";
}  // namespace Icon

/// The catalogue's text; an absent number is logged as an error and gives "".
std::string GetLanguage(int number);

inline std::string text(Ordinal number) {
    return GetLanguage(number);
}

/// The catalogue's text with each "[n]" turned into a line break.
std::string multilineText(Ordinal number);

/// A count from 1 up in the catalogue's number texts; nothing for 0 or less.
std::string numberInWords(int number);

/// Lines of text in which "[/name]" stands for the picture "artresource/UI/name.png". The first line is
/// centred on the node's origin and the others hang below it, so the content's height is negative.
Ref<Node> GetRichText(const std::string& markup, float size, Color color);

}  // namespace kvor

#pragma once

#include <string>

namespace kvor {

/// The requests that the client itself acts on.
namespace Command {
inline constexpr auto Sign = "sign";
inline constexpr auto ReSign = "reSign";
inline constexpr auto ConnectServer = "connectServer";
inline constexpr auto BreakConnect = "breakConnect";
inline constexpr auto Reconnect = "ReconnectCommand";
inline constexpr auto ChangePassword = "changePassword";
inline constexpr auto PvpState = "pvpState";
}  // namespace Command

/// Whether a result code says that the server no longer knows this connection's player.
constexpr bool meansLostLogin(int resultCode) {
    return resultCode == 30001 || resultCode == -100;
}

/// A list value as requests carry it: every number is followed by "|", the last one too.
template <class Range, class NumberOf>
std::string numberList(const Range& elements, NumberOf numberOf) {
    std::string list;
    for (const auto& element : elements)
        list += std::to_string(numberOf(element)) + '|';
    return list;
}

template <class Cards>
std::string cardIdList(const Cards& cards) {
    return numberList(cards, [](const auto& each) { return each->getCardID(); });
}

}  // namespace kvor

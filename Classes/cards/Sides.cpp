/*
 * Finds a side's field by the side's key, and the acting card from the owner, type and index kept
 * in the global state.
 */
#include "cards/Sides.h"

#include <stdexcept>

#include "core/player/UserInfo.h"

namespace kvor {

const std::string& otherSide(const std::string& side) {
    return side == me ? he : me;
}

CardBattle& fieldOf(const std::string& side) {
    UserInfo* player = findPlayer(side);
    // A reference cannot express a missing side, hence the exception; actingCard answers null in
    // the same case.
    if (!player)
        throw std::logic_error("No side of the battle is called " + side);
    return player->fieldZone;
}

bool isAgainstPlayer() {
    const BattleKind kind = game().battleKind;
    return kind == BattleKind::Arena || kind == BattleKind::RealTimePvp || kind == BattleKind::PlatformChallenge;
}

card* actingCard() {
    const GlobalData& state = game();
    const UserInfo* player = findPlayer(state.battleOwner);
    return player ? player->fieldZone.getCardByTypeAndIndex(state.actingCardType, state.actingIndex) : nullptr;
}

}  // namespace kvor

/*
 * Sends the requests about cards and teams. Those that describe the player's teams or cards to
 * sell build their text from the current state, and send nothing without a player.
 */
#include "cards/card.h"
#include "core/GlobalData.h"
#include "core/player/UserInfo.h"
#include "server/Protocol.h"
#include "server/Service.h"

namespace kvor {

void Service::cardsList() {
    request("cardsList");
}

void Service::teamsList() {
    request("teamsList");
}

void Service::cardHandBook() {
    request("cardHandBook");
}

void Service::TeamData() {
    request("TeamData");
}

void Service::CardGroupAdd() {
    const UserInfo* player = ownPlayer();
    if (!player)
        return;
    std::string teams;
    // An empty team still writes "|;", so the teams after it keep their position; two empty ones
    // give "|;|;".
    for (const CardBattle& team : player->teamZones)
        teams += (team.size() > 0 ? cardIdList(team.getAllCard()) : "|") + ';';

    // Set before sending, so both team numbers are equal. They count from 1: `curTeam` 0 goes out
    // as 1.
    game().pvpTeam = game().curTeam;
    request("CardGroupAdd",
            {{"array", teams}, {"attackTeam", game().curTeam + 1}, {"defenseTeam", game().pvpTeam + 1}});
}

void Service::BuyTeam(int payment, int id) {
    request("BuyTeam", {{"payment", payment}, {"id", id}});
}

void Service::upCard(int cardID) {
    request("upCard", {{"card", cardID}});
}

void Service::sellCard() {
    // The selection in `cardToSell` must be complete before this call.
    if (const UserInfo* player = ownPlayer())
        request("sellCard", {{"CardID", cardIdList(player->cardToSell.cards)}});
}

void Service::CopyCard(int cardID) {
    requestUncounted("CopyCard", {{"cardID", cardID}});
}

void Service::CopyCardTime() {
    requestUncounted("CopyCardTime");
}

void Service::ResetCopyTime() {
    requestUncounted("ResetCopyTime");
}

void Service::getFragment() {
    request("getFragment");
}

void Service::composeCard(int cardID) {
    request("composeCard", {{"FragmentCard", cardID}});
}

}  // namespace kvor

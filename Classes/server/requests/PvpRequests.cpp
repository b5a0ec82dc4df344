/*
 * Sends the commands of play against another player: finding an opponent, preparing, fighting
 * rounds, reporting the result, and the tickets and shop around it. `pvpFight`, `PVPIsOnline` and
 * `pvpSaveCards` read the player, the round or the chosen cards from shared state, which therefore
 * has to be current before they are called. The others send just what they are given.
 */
#include "cards/card.h"
#include "core/GlobalData.h"
#include "core/player/UserInfo.h"
#include "modes/league/PvpManager.h"
#include "server/Protocol.h"
#include "server/Service.h"

namespace kvor {

void Service::pvpGetUsers(int beginIndex, int endIndex, int LorR) {
    requestAndWait("pvpGetUsers", {{"beginIndex", beginIndex}, {"endIndex", endIndex}, {"LorR", LorR}});
}

void Service::PVPWant() {
    requestAndWait("pvpWant");
}

void Service::PVPSelected(std::int64_t enermyID) {
    requestAndWait("pvpSelected", {{"enermyID", enermyID}});
}

void Service::PVPQuit() {
    requestAndWait("pvpQuit");
}

void Service::PvpWait() {
    request("pvpWait");
}

// Reports one round. Without an own player, or while the battle is still waiting for an opponent,
// the call returns without sending anything, and the caller is not told.
void Service::pvpFight(int newCardID, const std::string& attackName, const std::string& defenseName, int roundNum,
                       const std::vector<int>& randArray, bool isHelp) {
    const UserInfo* player = ownPlayer();
    if (!player || game().battleMode == BattleMode::PvpWaiting)
        return;

    // Deck and hand together, less one: a deck of 20 and a hand of 5 are reported as 24. The zones
    // must not be changed between the play and this call, or the count shifts.
    const int cardsLeft = player->deckZone.size() + static_cast<int>(player->handZone.handCards.size()) - 1;
    ServiceMessage round{{"enermyID", player->battleId},
                         {"newCardID", newCardID},
                         {"attackName", attackName},
                         {"defenseName", defenseName},
                         {"roundNum", roundNum},
                         {"cardNum", cardsLeft},
                         {"randArray", numberList(randArray, std::identity{})}};
    // The key is present only for help; in other rounds it is left out rather than sent as "0".
    if (isHelp)
        round.set("isHelp", "1");
    requestUncounted("pvpFight", round);
}

void Service::outCard() {
    request("outCard");
}

void Service::PVPIsOnline() {
    request("isOnline", {{"round", game().getRound()}});
}

void Service::PVPResult(int isWin) {
    request("pvpResult", {{"isWin", isWin}});
}

void Service::PvpState() {
    requestUncounted(Command::PvpState);
}

void Service::PVPFind() {
    requestUncounted("pvpFind");
}

void Service::pvpPrepare(std::int64_t userID) {
    requestUncounted("pvpPrepare", {{"userID", userID}});
}

void Service::pvpCard(const std::string& cardArray) {
    requestUncounted("pvpCard", {{"cardArray", cardArray}});
}

void Service::pvpMainInfo() {
    requestAndWait("pvpMainInfo");
}

void Service::pvpBuyTicket(int buyMethod) {
    requestAndWait("pvpBuyTicket", {{"buyMethod", buyMethod}});
}

void Service::pvpToMakePair() {
    request("pvpToMakePair");
}

// Takes no list from the caller: the choice must already be in `PvpManager::chosenCards`.
void Service::pvpSaveCards() {
    request("pvpSaveCards", {{"cards", cardIdList(PvpManager::getInstance()->chosenCards)}});
}

void Service::pvpBaseCard(const std::string& quarter) {
    request("pvpBaseCard", {{"quarter", quarter}});
}

void Service::pvpGetShopInfo() {
    requestAndWait("pvpGetShopInfo");
}

void Service::pvpResetShopInfo() {
    requestAndWait("pvpResetShopInfo");
}

void Service::pvpBuyGoods(int goodsIndex) {
    requestAndWait("pvpBuyGoods", {{"goodsIndex", goodsIndex}});
}

}  // namespace kvor

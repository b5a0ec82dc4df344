/*
 * Turns arena actions into named server requests. Each method only packs its arguments under the
 * keys of the message and returns nothing. The commands do not all use the same sending helper, so
 * keep each with its own.
 */
#include "server/Service.h"

namespace kvor {

void Service::tournamentInfo() {
    request("tournamentInfo");
}

void Service::newTournament(std::int64_t otherID) {
    requestUncounted("newTournament", {{"otherID", otherID}});
}

void Service::tournamentResult(std::int64_t attackID, std::int64_t defenseID, int fightResult) {
    request("tournamentResult", {{"attackID", attackID}, {"defenseID", defenseID}, {"fightResult", fightResult}});
}

void Service::tournamentFight(std::int64_t userID) {
    requestAndWait("tournamentFight", {{"userID", userID}});
}

void Service::honorGrain() {
    request("honorGrain");
}

void Service::rankGrain() {
    request("rankGrain");
}

void Service::BuyAvoidWar(int type) {
    requestUncounted("BuyAvoidWar", {{"type", type}});
}

void Service::getAvoidWarTime() {
    requestUncounted("getAvoidWarTime");
}

}  // namespace kvor

/*
 * Sends the requests for missions and action battles. Some values come from the caller and others
 * from `game()`, so the battle id and the outcome must be stored there first.
 */
#include "core/GlobalData.h"
#include "server/Service.h"

namespace kvor {

void Service::beginMission(int missionID) {
    request("beginMission", {{"missionID", missionID}});
}

void Service::grainMission(int missionID, int round) {
    // The round is passed in, but `battleWon` must already hold the result of this battle.
    request("grainMission", {{"missionID", missionID}, {"round", round}, {"isWin", game().battleWon}});
}

void Service::grainMissionGrow(int growID) {
    request("grainMissionGrow", {{"growID", growID}});
}

void Service::grainMissionDozen(int missionID, int sweeps) {
    request("grainMissionDozen", {{"missionID", missionID}, {"sdNum", sweeps}});
}

void Service::ResetMission(int missionID) {
    // This key has a capital M, unlike the "missionID" of the requests above.
    request("ResetMission", {{"MissionID", missionID}});
}

void Service::action() {
    request("action");
}

void Service::beginActionBattle() {
    request("beginActionBattle", {{"battleID", game().actionBattleId}});
}

void Service::grainActionBattle() {
    request("grainActionBattle",
            {{"battleID", game().actionBattleId}, {"round", game().getRound()}, {"isWin", game().battleWon}});
}

void Service::ResetActionNum(int groupID) {
    requestUncounted("ResetActionNum", {{"groupID", groupID}});
}

}  // namespace kvor

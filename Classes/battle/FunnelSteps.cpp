/*
 * Turns a mission and a battle stage into a step number and sends it: mission 2 gives 25 when
 * opened and 26 when ended, while a mission outside the table sends nothing.
 */
#include "battle/FunnelSteps.h"

#include "core/GlobalData.h"
#include "core/platform/GameStepManager.h"

namespace kvor {
namespace {

struct MissionSteps {
    int mission;
    int opened;
    int ended;
};

constexpr MissionSteps kMissionSteps[]{{1, 9, 20}, {2, 25, 26}, {3, 38, 39}};

}  // namespace

void reportTutorialBattle(BattleStage stage) {
    if (game().guideIndex <= 0)
        return;
    for (const MissionSteps& steps : kMissionSteps) {
        if (steps.mission == game().currentMission)
            GameStepManager::getInstance()->Send(stage == BattleStage::Opened ? steps.opened : steps.ended);
    }
}

}  // namespace kvor

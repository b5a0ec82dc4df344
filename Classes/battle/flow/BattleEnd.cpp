/*
 * Ends a battle and passes on its outcome. Play is stopped first, with turns, queues and shaking
 * cleared away; then a battle given up goes straight to quitting, and another is reported
 * according to its kind. Reporting relies on the round, the mission and the battleWon flag still
 * standing in the global state after the stop.
 */
#include "battle/UIFight.h"
#include "battle/effects/Staging.h"
#include "battle/result/UIFightEnd.h"
#include "core/platform/TalkingDataManager.h"
#include "core/player/UserInfo.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/tutorial/BeginnersGuide.h"
#include "server/Service.h"

namespace kvor {
namespace {

// Missions are grouped by area, so each area is searched in turn. An unknown ID gives an empty
// name.
std::string missionName(int missionId) {
    for (const auto& area : game().missionTable) {
        if (const auto found = std::ranges::find(area, missionId, &XmlMission::ID); found != area.end())
            return found->Name;
    }
    return "";
}

std::string actionBattleName(int battleId) {
    const XmlBattle* record = game().battleTable.find(battleId);
    return record ? record->Name : "";
}

void reportToAnalytics(const std::string& name) {
    if (game().battleWon)
        TalkingDataManager::shared()->onCompleted(name);
    else
        TalkingDataManager::shared()->onFailded(name, FailureCause::kBattleLost);
}

}  // namespace

void UIFight::stopPlay() {
    GlobalData& state = game();
    unscheduleUpdate();
    // With `ended` set, openChoice, ReadPVPInfo and playHelpRound return at once. With
    // `updateStopped` set, a later makeTurnPending would schedule the update again, so no landing
    // card may reach it.
    ended = updateStopped = true;
    pause();
    stopShaking();
    if (Node* root = findScreen(ScreenKey::Root))
        root->setPosition({});

    // A card that is still on its way must not start another turn.
    withdrawUnresolvedTurn();
    CardChoose& hand = ownPlayer()->handZone;
    hand.toOriginalLayer();
    // Emptied only after the withdrawal above, which goes through the held cards to stop their
    // movements.
    hand.handCards.clear();
    state.animationQueue.clear();
    state.pendingPvpRounds.clear();
    director().setTimeScale(1);
    if (state.battleKind == BattleKind::Campaign) {
        // A first battle that ends early may leave a step in the way of the result.
        if (std::exchange(state.shownGuideStep, GlobalData::kNoGuideStep) > 0)
            BeginnersGuide::RemoveGuide();
        // A first battle given up before its bomb fell must not carry its ambush into the next one.
        if (state.guideIndex >= GuideStep::AmbushDue && state.guideIndex <= GuideStep::BombFalls)
            state.guideIndex = GuideStep::Start;
    }
}

void UIFight::afterGameOver() {
    stopPlay();
    if (gaveUp)
        UIFightEnd::create()->Quit();
    else
        reportResult();
}

// The kinds that send a request to the service leave the switch by break and get the waiting
// window; the other two return before it, as they have no answer to wait for.
void UIFight::reportResult() {
    const GlobalData& state = game();
    switch (state.battleKind) {
        case BattleKind::Campaign:
            service().grainMission(state.currentMission, state.getRound());
            reportToAnalytics(missionName(state.currentMission));
            break;
        case BattleKind::Arena:
            service().tournamentResult(ownPlayer()->userId, ownPlayer()->battleId, state.battleWon);
            break;
        case BattleKind::Action:
            service().grainActionBattle();
            reportToAnalytics(actionBattleName(state.actionBattleId));
            break;
        case BattleKind::RealTimePvp: service().PVPResult(state.battleWon); break;
        case BattleKind::PlatformChallenge: return UIFightEnd::show({});
        case BattleKind::None: return;
    }
    UIWaitingWindow::CreateWaitingWindow();
}

// In a campaign the first call goes through the whole ending once more, now as a defeat, and a
// second call quits. The kind is tested first, so other battles quit at once and leave
// `resultResent_` untouched.
void UIFight::ExitFightCalback() {
    game().battleWon = false;
    if (game().battleKind == BattleKind::Campaign && !std::exchange(resultResent_, true))
        afterGameOver();
    else
        UIFightEnd::create()->Quit();
}

}  // namespace kvor

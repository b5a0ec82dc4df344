/*
 * Applies the server's answers to a sweep, to the claim of an area's reward and to the reset of a
 * mission's attempts. Each handler returns kFailed on a refused reply before it touches the
 * player, then changes the player and the campaign progress, and last refreshes those campaign
 * pages that are open. A sweep runs through readRuns, which fills the list of runs and the totals
 * together, then through creditRuns, and the list finally moves into the UISweep popup.
 */
#include "core/platform/TalkingDataManager.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CNoticeBox.h"
#include "home/bars/CornerInfo.h"
#include "modes/campaign/UIDNF.h"
#include "modes/campaign/UIStandardTableView.h"
#include "modes/sweep/UISweep.h"
#include "server/Service.h"
#include "server/replies/FightReplySupport.h"
#include "server/replies/ReplySupport.h"

// The replies that change the campaign page without a battle.

namespace kvor {
namespace {

constexpr int kRewardReceivedText = 20127;
constexpr int kAttemptsRestoredText = 31113;

/// What all runs of a sweep bring together.
struct SweepGains {
    int money = 0;
    int exp = 0;
};

/// A run shows the last amount of each kind that it names; every amount is credited.
TSweepInfo readRun(const Fields& items, int number, SweepGains& gains) {
    TSweepInfo run{.run = number};
    for (const Fields& item : items.records("$")) {
        // A part without a value is skipped, so the reads of field 1 below find something.
        if (item.size() < 2)
            continue;
        const std::string& key = item.text(0);
        if (key == "m") {
            // With "m$100" and "m$50" in one run, run.money ends at 50 while gains.money grows by
            // 150.
            run.money = item.number(1);
            gains.money = saturatingSum(gains.money, run.money);
        } else if (key == "ex") {
            run.exp = item.number(1);
            gains.exp = saturatingSum(gains.exp, run.exp);
        } else if (key == "cid") {
            run.cardIds.push_back(item.text(1));
        } else if (key == "fid") {
            // Each mention counts as one fragment, so an id named three times ends at 3.
            ++run.fragments[item.text(1)];
        }
    }
    return run;
}

std::vector<TSweepInfo> readRuns(const ServiceMessage& reply, SweepGains& gains) {
    std::vector<TSweepInfo> runs;
    // The number comes from the size before the push, so the runs count from 1 in the reply's
    // order.
    for (const Fields& items : reply.records("sdInfo", ";", "|"))
        runs.push_back(readRun(items, static_cast<int>(runs.size()) + 1, gains));
    return runs;
}

void creditRuns(UserInfo& player, const std::vector<TSweepInfo>& runs, const SweepGains& gains) {
    for (const TSweepInfo& run : runs) {
        for (const std::string& id : run.cardIds)
            player.initWithID(GlobalData::string2int(id));
        noteCardsWon(run.cardIds);
    }
    // Money is credited and reported once, as the total of the sweep; the amounts in the single
    // runs serve only the popup.
    player.addMoney(gains.money);
    TalkingDataManager::shared()->onReward(gains.money, RewardReason::kMissionMoney);
    // The threshold for the next level is not looked at here; grainMissionDozenOK subtracts it
    // afterwards.
    player.exp = saturatingSum(player.exp, gains.exp);
}

void refreshAfterSweep(const UserInfo& player) {
    if (auto* chapters = findScreen<UIStandardTableView>()) {
        // The current amounts are passed as both the old and the new value, unlike in the handlers
        // below, which pass the gold from before the change.
        CornerInfo& corner = chapters->corner();
        corner.ChangeMoney(player.getMoney(), player.getMoney(), 1);
        corner.ChangeGold(player.getGold(), player.getGold(), 1);
        corner.ChangeEnergy(player.getEnergy(), player.maxEnergy, player.getEnergy(), player.maxEnergy, 2);
        chapters->ShowChapter(game().currentChapter);
    }
    if (auto* missions = findScreen<UIDNF>())
        missions->refreshCells();
}

}  // namespace

int Service::grainMissionDozenOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    UserInfo& player = *ownPlayer();
    // This comes before the first applyEnergy, because applyLevelUp records the old level and
    // energy for the popup, and "curEnergy" would already have overwritten the old energy.
    const LevelChange levelChange = hasLevelUp(reply) ? applyLevelUp(reply) : LevelChange{};
    applyEnergy(reply, "curEnergy");

    SweepGains gains;
    std::vector<TSweepInfo> runs = readRuns(reply, gains);
    creditRuns(player, runs, gains);
    // player.upExp still holds the threshold of the old level here, so this has to precede the
    // assignment below. With 80 of 100 and a gain of 50, exp goes from 130 to 30. Widening before
    // the negation keeps the minus sign from overflowing an int.
    if (hasLevelUp(reply) && player.exp >= player.upExp)
        player.exp = saturatingSum(player.exp, -std::int64_t{player.upExp});
    if (reply.has("upExp"))
        player.upExp = reply.number("upExp");
    // Every run counts as one attack. The count is taken before the list is moved into the popup.
    if (missionInfo* progress = GlobalData::GetMissionInfoByIds(reply.number("missionID")))
        progress->attacksUsed = saturatingSum(progress->attacksUsed, std::ssize(runs));
    // Read after "curEnergy", this value wins if the reply has both, and refreshAfterSweep then
    // shows it.
    applyEnergy(reply, "beforEnery");

    runningScene().addChild(UISweep::create(std::move(runs), levelChange), ZOrder::UpperPopup);
    refreshAfterSweep(player);
    applyPushGain(reply);
    return kApplied;
}

int Service::grainMissionGrowOK(const ServiceMessage& reply) {
    if (!checkResult(reply))
        return kFailed;
    UserInfo& player = *ownPlayer();
    const int gold = reply.number("gold");
    const int areaId = reply.number("growID");
    const int goldBefore = player.getGold();
    // "gold" is the amount gained here, so it is added; in ResetMissionOK the same key holds the
    // new total.
    player.addGold(gold);
    TalkingDataManager::shared()->onReward(gold, RewardReason::kMissionGroupGold);
    showNotice(text(kRewardReceivedText));
    missionAreaInfo* area = GlobalData::GetMissionAreaInfoByIds(areaId);
    if (area)
        area->growState = GrowState::Claimed;

    if (auto* chapters = findScreen<UIStandardTableView>()) {
        // An area that the campaign lacks has no chapter to show.
        if (area)
            chapters->showChapterAfter(areaId);
        chapters->corner().ChangeGold(goldBefore, player.getGold(), 1);
    }
    return kApplied;
}

int Service::ResetMissionOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    UserInfo& player = *ownPlayer();
    const int goldBefore = player.getGold();
    player.setGold(reply.number("gold"));
    // The mission is taken from the game's state and not from the reply, so currentMission must
    // still name the mission that was reset.
    if (missionInfo* progress = GlobalData::GetMissionInfoByIds(game().currentMission)) {
        progress->resetsToday = reply.number("resetCount");
        progress->attacksUsed = 0;
    }

    if (auto* chapters = findScreen<UIStandardTableView>()) {
        chapters->corner().ChangeGold(goldBefore, player.getGold(), 1);
        chapters->ShowChapter(game().currentChapter);
        // The mission list is reloaded only while the chapter page is open too. The two calls
        // count differently: for currentChapter 4, ShowChapter gets 4 and ReloadTableView gets 5.
        if (auto* missions = findScreen<UIDNF>())
            missions->ReloadTableView(game().currentChapter + 1);
    }
    showNotice(text(kAttemptsRestoredText));
    return kApplied;
}

}  // namespace kvor

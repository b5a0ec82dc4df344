/*
 * Starts a campaign mission and settles it when the battle is over. The start reply writes the
 * enemy's cards into the mission table and only then prepares the fight. The end reply credits the
 * rewards and, if game().battleWon is set, records the win in game().currentArea before the area's
 * growth reward is checked, as that check reads the stars just stored. The result screen comes
 * last and receives everything as one BattleRewards.
 */
#include "battle/result/UIFightEnd.h"
#include "core/platform/TalkingDataManager.h"
#include "core/player/UserInfo.h"
#include "modes/campaign/UIDNF.h"
#include "server/Service.h"
#include "server/replies/FightReplySupport.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr int kFirstArea = 1;
constexpr int kFirstMission = 1;
/// The result screen takes more stars than there are for a first clear.
constexpr int kFirstClearStars = 100;

// Changes the loaded mission table itself, so the cards stay there until the next start of that
// mission. The server's "a|b|c" becomes "a,b,c". An unknown area or mission is ignored.
void setEnemyCards(int missionId, const std::string& cardList) {
    std::vector<XmlMission>* missions = game().missionTable.find(game().currentArea);
    if (!missions)
        return;
    if (const auto mission = std::ranges::find(*missions, missionId, &XmlMission::ID); mission != missions->end())
        mission->Card = GlobalData::ReplaceString(cardList, "|", ",");
}

void recordWin(int missionId, int stars) {
    missionInfo* won = GlobalData::GetMissionInfoByIds(missionId);
    if (!won)
        return;
    const XmlMission* record = game().GetXmlMissionByIds(won->areaId, missionId);
    missionInfo* next = GlobalData::GetMissionInfoByIds(missionId + 1);
    // The mission with the next id is opened when this one has fewer completions than its record
    // asks for. The old count is compared, so this must stay above the line that sets it to 1:
    // with 0 completed and 1 required the next one opens.
    if (record && next && won->completed < record->CompleteNum)
        next->isOpen = true;
    won->completed = 1;
    won->progress = 100;
    won->progressText = "100%";
    ++won->attacksUsed;
    // The best result is kept; winning again with fewer stars does not lower it.
    won->stars = std::max(won->stars, stars);
}

// Entries without a real id, and missions without progress data, count as complete so that they
// cannot hold back the area's reward.
bool hasAllStars(const XmlMission& mission) {
    const bool placeholder = mission.ID <= 0;
    const missionInfo* progress = placeholder ? nullptr : GlobalData::GetMissionInfoByIds(mission.ID);
    return !progress || progress->stars == missionInfo::kMaxStars;
}

// Moves the reward only from not earned to claimable, so a state past that is never set back. An
// area without a mission list counts as complete.
void updateGrowthReward(int areaId) {
    missionAreaInfo* area = GlobalData::GetMissionAreaInfoByIds(areaId);
    if (!area || area->growState != GrowState::NotEarned)
        return;
    const std::vector<XmlMission>* missions = game().missionTable.find(areaId);
    if (!missions || std::ranges::all_of(*missions, hasAllStars))
        area->growState = GrowState::Claimable;
}

/// Gives the own player everything but the cards, which the result screen hands over.
BattleRewards collectRewards(const ServiceMessage& reply) {
    UserInfo& player = *ownPlayer();
    BattleRewards rewards{.exp = reply.number("gainExp"),
                          .money = reply.number("money"),
                          .cards = reply.list("cards", "|").texts(),
                          .fragmentCards = reply.list("fragment", ";").texts()};
    player.addMoney(rewards.money);
    TalkingDataManager::shared()->onReward(rewards.money, RewardReason::kMissionMoney);
    player.exp = reply.number("exp");
    if (reply.has("upExp"))
        player.upExp = reply.number("upExp");

    // Energy is set twice on purpose of order: the value from before the level change first, then
    // the level-up, and the current value last, so that the final one stands.
    applyEnergy(reply, "beforEnery");
    if (hasLevelUp(reply))
        rewards.levelChange = applyLevelUp(reply);
    applyEnergy(reply, "curEnergy");

    noteCardsWon(rewards.cards);
    if (reply.has("GlobalFragment")) {
        // The reply holds the new total, so the gain is worked out before the player's old amount
        // is overwritten: 30 held and 45 sent gives 15.
        rewards.fragments = saturatingSum(reply.number("GlobalFragment"), -std::int64_t{player.getFragment()});
        player.setFragment(reply.number("GlobalFragment"));
    }
    return rewards;
}

}  // namespace

int Service::beginMissionOK(const ServiceMessage& reply) {
    if (!finishBattleRequest(reply, UIDNF::kScreenKey))
        return kFailed;
    const int missionId = reply.number("missionID");
    const int energyCost = reply.number("energy");
    game().gainStates[kRechargeCountKey] = reply.text("rechargeCount");
    // Has to come before the fight is prepared, as the first battle below is given the area's
    // mission list from this same table.
    setEnemyCards(missionId, reply.text("cardList"));

    // Without the mission screen it is a new player's first battle, which the loading screen asks for.
    if (auto* missions = findScreen<UIDNF>())
        missions->PrepareToFight(missionId, energyCost);
    else if (const auto* firstArea = game().missionTable.find(kFirstArea))
        ownPlayer()->PrepareToFight(kFirstMission, energyCost, *firstArea);
    return kApplied;
}

int Service::grainMissionOK(const ServiceMessage& reply) {
    if (!finishResultRequest(reply))
        return kFailed;
    // Collected for a lost battle too; only the stars and the progress depend on winning.
    BattleRewards rewards = collectRewards(reply);
    if (game().battleWon) {
        rewards.stars = reply.number("star");
        recordWin(reply.number("missionID"), rewards.stars);
        updateGrowthReward(game().currentArea);
    }
    // Done after recordWin(), so the special value of 100 reaches the result screen but is never
    // stored as the mission's stars.
    if (reply.text("isFist") == "1")
        rewards.stars = kFirstClearStars;
    UIFightEnd::show(rewards);
    applyPushGain(reply);
    return kApplied;
}

}  // namespace kvor

/*
 * Applies the server's answers about rewards: what waits to be claimed, what a claim paid out, and
 * the daily login gifts. A claim made on the awards page passes through `claimant`, is credited to
 * the player, announced with a ResourceChange message, and ends in a call of `grain()`. Login
 * gifts go through `finishRequest` instead and deal with the popup and the home page. The waiting
 * counts and states live in `game()`, where `grainOK` replaces them.
 */
#include "core/GlobalData.h"
#include "core/platform/TalkingDataManager.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/UIHomePage.h"
#include "home/rewards/DailyLogin.h"
#include "home/rewards/UIHomePageAward.h"
#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr int kAchievements = 11;
constexpr int kRareQuality = 3;
constexpr std::size_t kRewardCounts = 3;
constexpr std::size_t kGiftFields = 7;

/// Reports a failure that ends a claim of the awards page.
void abandonClaim(const ServiceMessage& reply) {
    // The page may be gone by the time the reply arrives; the error is shown all the same.
    if (auto* page = findScreen<UIHomePageAward>())
        page->forgetClaim();
    UIWaitingWindow::CloseWaitingWindow();
    showServerError(reply.resultCode());
}

/// The player to credit with a claim of the awards page; null when it failed.
UserInfo* claimant(const ServiceMessage& reply) {
    // A successful reply can still give null when there is no own player, so callers must test the
    // pointer in either case.
    if (reply.succeeded())
        return ownPlayer();
    abandonClaim(reply);
    return nullptr;
}

void report(int amount, const char* reason) {
    TalkingDataManager::shared()->onReward(amount, reason);
}

void creditGoods(UserInfo& player, const ServiceMessage& reply, const char* goldReason, const char* moneyReason) {
    const int gold = reply.number("gold");
    const int money = reply.number("money");
    player.addMoney(money);
    player.addGold(gold);
    player.addEnergy(reply.number("energy"));
    player.addFragment(reply.number("fragment"));
    // Only positive amounts are reported, so a reply that pays nothing but energy leaves no reward
    // record.
    if (gold > 0)
        report(gold, goldReason);
    if (money > 0)
        report(money, moneyReason);

    const int cardId = reply.number("card");
    // The order of the two tests matters: the card's info is dereferenced only after `initWithID`
    // has accepted the id. A card of rarity 3 raises `newCardCount`, one of rarity 2 does not.
    if (player.initWithID(cardId) && game().GetCardInfoByID(cardId)->Rarity >= kRareQuality)
        ++game().newCardCount;
}

// Rebuilds the map from nothing, so that no state of an earlier reply lingers. The keys come from
// the gain table, the achievement ids and the recharge count.
void storeGainStates(const ServiceMessage& reply) {
    const auto store = [&reply](const std::string& key) { game().gainStates[key] = reply.text(key); };
    game().gainStates.clear();
    for (const Gain& gain : game().gainTable)
        store(gain.Des);
    // Ids start at 1 and the last one is included, hence `<=`.
    for (int id = 1; id <= kAchievements; ++id)
        store(AchievementGain::stateKey(id));
    store(kRechargeCountKey);
}

}  // namespace

int Service::grainOK(const ServiceMessage& reply) {
    // Here "result" holds what can be claimed on each tab, or else an error code.
    const Fields counts = reply.list("result", "|");
    // A success such as "2|0|5" gives three fields, while a bare error code gives one and ends the
    // claim. The test comes before anything is stored, so a failure leaves the old counts and
    // states in place.
    if (counts.size() < kRewardCounts) {
        abandonClaim(reply);
        return kFailed;
    }
    storeGainStates(reply);
    GlobalData& data = game();
    data.gainDataArrived = true;
    data.gainCount = counts.number(0);
    data.achievementCount = counts.number(1);
    data.dailyTaskCount = counts.number(2);
    // The flags follow from the counts: "2|0|5" sets `gainsWaiting` and clears
    // `achievementsWaiting`.
    data.gainsWaiting = data.gainCount != 0;
    data.achievementsWaiting = data.achievementCount != 0;

    auto* page = findScreen<UIHomePageAward>();
    // New counts are seen only if the awards page is open as they arrive; otherwise the mark is
    // taken back.
    data.awardsSeen = page != nullptr;
    if (page)
        page->serverMessageForGain();
    onMessage(Notification::ResourceChange);
    return kApplied;
}

int Service::saveGainOK(const ServiceMessage& reply) {
    UIWaitingWindow::CloseWaitingWindow();
    UserInfo* player = claimant(reply);
    if (!player)
        return kFailed;
    creditGoods(*player, reply, RewardReason::kWelfareGold, RewardReason::kWelfareMoney);
    onMessage(Notification::ResourceChange);
    applyPushGain(reply);
    grain();
    return kApplied;
}

int Service::saveDailyGainOK(const ServiceMessage& reply) {
    UserInfo* player = claimant(reply);
    if (!player)
        return kFailed;
    player->addMoney(reply.number("money"));
    player->addGold(reply.number("gold"));
    report(reply.number("money"), RewardReason::kDailyTaskMoney);
    report(reply.number("gold"), RewardReason::kDailyTaskGold);
    onMessage(Notification::ResourceChange);
    grain();
    return kApplied;
}

int Service::saveAchievementGainOK(const ServiceMessage& reply) {
    UserInfo* player = claimant(reply);
    if (!player)
        return kFailed;
    player->addGold(reply.number("gold"));
    report(reply.number("gold"), RewardReason::kAchievementGold);
    onMessage(Notification::ResourceChange);
    grain();
    return kApplied;
}

// The arrival of the message is the whole signal, so its content is not read.
int Service::PushGainOK(const ServiceMessage& /*reply*/) {
    game().PushGain();
    return kApplied;
}

int Service::LoginGainOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    // A success without "value" opens no popup and leaves the stored gifts as they were.
    if (!reply.has("value"))
        return kApplied;
    std::vector<TDailyLogin>& gifts = game().dailyLoginRewards;
    gifts.clear();
    for (const Fields& entry : reply.records("value", ";", "$")) {
        // Shorter entries are dropped, so that the reads below stay within the seven fields.
        // "1$3$7$500$10$0$0" becomes state 1, 3 login days of 7, 500 money, 10 gold, no fragments
        // and card id 0.
        if (entry.size() >= kGiftFields)
            gifts.push_back({.state = entry.number(0),
                             .loginDays = entry.number(1),
                             .aimDays = entry.number(2),
                             .money = entry.number(3),
                             .gold = entry.number(4),
                             .fragments = entry.number(5),
                             .cardId = entry.number(6)});
    }
    showScreen(DailyLogin::create(), {.z = ZOrder::Popup});
    return kApplied;
}

int Service::SaveLoginGainOK(const ServiceMessage& reply) {
    UserInfo* player = ownPlayer();
    // `finishRequest` stands first, so that the spinner closes and an error is shown even without
    // a player.
    if (!finishRequest(reply) || !player)
        return kFailed;
    creditGoods(*player, reply, RewardReason::kLoginGold, RewardReason::kLoginMoney);
    if (auto* home = findScreen<UIHomePage>())
        home->HideDailyLoginRemind();
    onMessage(Notification::ResourceChange);
    applyPushGain(reply);
    if (auto* popup = findScreen<DailyLogin>())
        popup->OnGainOK(reply.number("aimDays"), reply.number("card"));
    return kApplied;
}

int Service::DailyLoginRemindOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    // This only switches the reminder on; hiding it is left to `SaveLoginGainOK`.
    if (auto* home = findScreen<UIHomePage>(); home && reply.number("remind") == 1)
        home->ShowDailyLoginRemind();
    return kApplied;
}

}  // namespace kvor

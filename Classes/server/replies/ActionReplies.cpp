/*
 * Applies the replies about action battles to the game state and the own player, then brings the
 * action page up to date if it is open. The group list loaded by actionOK is what a later reset
 * reply changes in place. A battle's start reply stores its id and hands over the cards, and its
 * result reply credits the rewards and shows the end screen. Each handler runs its request check
 * first and returns kFailed before it changes any of this state.
 */
#include "battle/result/UIFightEnd.h"
#include "core/platform/TalkingDataManager.h"
#include "core/player/UserInfo.h"
#include "modes/action/UIAction.h"
#include "server/Service.h"
#include "server/replies/FightReplySupport.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

TAction readGroup(const Fields& fields) {
    // "1$7$2$0$1700$3|4" gives kind 1, group 7, two done, no resets and battles 3 and 4. The fifth
    // field is a point in time, so now and the clock offset are taken off to leave the seconds
    // remaining.
    return {.kind = fields.number(0),
            .groupId = fields.number(1),
            .doneToday = fields.number(2),
            .resetsToday = fields.number(3),
            .secondsLeft = static_cast<int>(fields.number64(4) - now() - kServerClockOffset),
            .battleIds = fields.list(5, "|").numbers()};
}

BattleRewards readRewards(const ServiceMessage& reply) {
    BattleRewards rewards{.exp = reply.number("exp"),
                          .money = reply.number("money"),
                          .fragments = reply.number("fragment"),
                          .stars = reply.number("star")};
    // A fragment card takes precedence, so at most one of the two lists is filled.
    if (reply.has("cardFragment"))
        rewards.fragmentCards = {reply.text("cardFragment")};
    else if (reply.has("cardID"))
        rewards.cards = {reply.text("cardID")};
    return rewards;
}

}  // namespace

int Service::actionOK(const ServiceMessage& reply) {
    if (!finishRequest(reply, ResultTest::Numeric))
        return kFailed;
    // Without this key the earlier groups and drop cards stay as they are; with it both are
    // replaced as a whole.
    if (reply.has("actionInfo")) {
        game().actionBattles.clear();
        for (const Fields& group : reply.records("actionInfo", ";", "$"))
            game().actionBattles.push_back(readGroup(group));
        game().actionDropCards.clear();
        for (const Fields& drop : reply.records("dropCards", ";", "$"))
            game().actionDropCards[drop.number(0)] = drop.number(1);
    }
    if (auto* page = findScreen<UIAction>())
        page->initActionCallback();
    return kApplied;
}

int Service::beginActionBattleOK(const ServiceMessage& reply) {
    if (!finishBattleRequest(reply, UIAction::kScreenKey))
        return kFailed;
    game().actionBattleId = reply.number("battleID");
    game().gainStates[kRechargeCountKey] = reply.text("rechargeCount");
    if (findScreen<UIAction>())
        ownPlayer()->PrepareToActionBattle(reply.list("cardList", "|").texts(), reply.number("energy"));
    return kApplied;
}

int Service::grainActionBattleOK(const ServiceMessage& reply) {
    if (!finishResultRequest(reply))
        return kFailed;

    UserInfo& player = *ownPlayer();
    BattleRewards rewards = readRewards(reply);
    player.addMoney(rewards.money);
    TalkingDataManager::shared()->onReward(rewards.money, RewardReason::kActionBattleMoney);
    player.addFragment(rewards.fragments);
    player.exp = saturatingSum(player.exp, rewards.exp);
    // With 90 exp, a gain of 30 and a threshold of 100, 120 reaches the threshold and 20 is left.
    // This must come before upExp is overwritten below, as it needs the old threshold.
    if (player.exp >= player.upExp)
        player.exp = saturatingSum(player.exp, -std::int64_t{player.upExp});

    applyEnergy(reply, "beforEnery");
    if (reply.has("upLevel")) {
        player.upExp = reply.number("upExp");
        // Has to be filled in before the rewards go to the end screen.
        rewards.levelChange = applyLevelUp(reply);
    }
    applyEnergy(reply, "curEnergy");

    UIFightEnd::show(rewards);
    applyPushGain(reply);
    return kApplied;
}

int Service::ResetActionNumOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    auto& groups = game().actionBattles;
    // A group id that is not in the list changes no group, but the price is still charged.
    if (const auto group = std::ranges::find(groups, reply.number("groupID"), &TAction::groupId);
        group != groups.end()) {
        group->doneToday = 0;
        ++group->resetsToday;
    }
    const int price = reply.number("gold");
    // Here "gold" is the price and not a new balance: 50 gold and a price of 20 leave 30. The
    // price is widened before it is negated, since the lowest int has no positive counterpart.
    ownPlayer()->setGold(saturatingSum(ownPlayer()->getGold(), -std::int64_t{price}));
    if (price > 0)
        TalkingDataManager::shared()->onPurchase(PurchaseItem::kActionBattleReset, 1, price);
    game().setGoldResourceShow();
    if (auto* page = findScreen<UIAction>())
        page->ResetOK();
    return kApplied;
}

}  // namespace kvor

/*
 * Serves the awards page: lists its rows, pays out claims and counts what is waiting. Each of
 * these builds its own list with `allRewards`, so a claim is judged by the player's present state
 * and not by what the client last saw. The game server also takes the count before and after a
 * signed-in command to notice new rewards.
 */
#include "localserver/commands/Rewards.h"

#include <algorithm>

#include "localserver/commands/Commands.h"
#include "localserver/commands/RewardRules.h"

namespace localserver {
namespace {

void listRewards(Request& request) {
    const Player& me = request.me();
    Message& reply = request.reply();
    for (const Reward& reward : allRewards(request, me))
        reply.set(reward.key, reward.state);

    const WaitingRewards waiting = waitingRewards(request, me);
    reply.set("rechargeCount", me.deeds.of(Deed::Recharged))
        .set("result", fields('|', waiting.rewards, waiting.achievements, waiting.dailyTasks));
}

// The tab must match too, so one tab's command cannot collect another's row. Both refusals come
// before the first change to the player.
void claim(Request& request, RewardTab tab) {
    Player& me = request.me();
    const auto rewards = allRewards(request, me);
    const auto reward = std::ranges::find(rewards, request.text("gainID"), &Reward::key);
    require(reward != rewards.end() && reward->tab == tab, Code::BadRequest);
    require(reward->ready, Code::AlreadyClaimed);

    // A daily mark lasts until `Player::catchUp` clears `today`; the other count is permanent and
    // moves on by one stage. The goods paid below still belong to the stage just collected,
    // because the list was built before this step.
    if (reward->dailyMark.empty())
        ++me.claimed[reward->key];
    else
        me.today.claimed.insert(reward->dailyMark);
    replyWithClaim(request, reward->goods);
}

}  // namespace

WaitingRewards waitingRewards(Work& work, const Player& player) {
    const auto rewards = allRewards(work, player);
    const auto readyOn = [&](RewardTab tab) {
        const auto counts = [&](const Reward& reward) { return reward.ready && reward.tab == tab; };
        return static_cast<int>(std::ranges::count_if(rewards, counts));
    };
    return {readyOn(RewardTab::Rewards), readyOn(RewardTab::Achievements), readyOn(RewardTab::DailyTasks)};
}

Message& replyWithClaim(Request& request, const Goods& goods) {
    request.me().receive(goods);
    return request.reply()
        .set("gold", goods.gold)
        .set("money", goods.money)
        .set("energy", goods.energy)
        .set("fragment", goods.fragments)
        .set("card", goods.card);
}

void addRewardCommands(Commands& commands) {
    commands.signedIn.insert({
        {"grain", listRewards},
        {"saveGain", [](Request& request) { claim(request, RewardTab::Rewards); }},
        {"saveDailyGain", [](Request& request) { claim(request, RewardTab::DailyTasks); }},
        {"saveAchievementGain", [](Request& request) { claim(request, RewardTab::Achievements); }},
    });
}

}  // namespace localserver

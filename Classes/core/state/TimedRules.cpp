/*
 * Applies the rules that hang on the clock, energy regained and daily limits set back, and
 * announces the broadcast at the head of the queue. The two timed methods compare now with a
 * stored moment and move it on, so repeated calls grant nothing twice. Without an own player they
 * leave that moment alone, and the work is done at a later call.
 */
#include "core/GlobalData.h"
#include "core/LocalDate.h"
#include "core/player/UserInfo.h"
#include "home/social/UIRadioBroadcast.h"

namespace kvor {

namespace {

constexpr std::time_t kSecondsPerEnergy = 360;
constexpr std::size_t kDailyDrawPools = 3;
/// Longer than any pool's cool-down.
constexpr std::time_t kLongAgo = 864000;

}  // namespace

void GlobalData::AddEnergyEvery5Minutes() {
    const std::time_t elapsed = now() - lastEnergyTick;
    UserInfo* player = ownPlayer();
    if (elapsed <= kSecondsPerEnergy || !player)
        return;
    const std::time_t points = elapsed / kSecondsPerEnergy;
    // Moves on by whole intervals, so the remainder counts towards the next point: 800 seconds
    // give 2 points and leave 80. It moves for a full player too, who therefore saves up nothing.
    lastEnergyTick += points * kSecondsPerEnergy;
    const int missing = player->maxEnergy - player->getEnergy();
    if (missing > 0)
        player->addEnergy(static_cast<int>(std::min<std::time_t>(points, missing)));
}

void GlobalData::ResetDataAt24OClock() {
    UserInfo* player = ownPlayer();
    if (!player || isSameDay(lastDailyReset, now()))
        return;
    lastDailyReset = now();

    for (TShopping& goods : shoppingGoods) {
        goods.goldPrice = goods.baseGoldPrice;
        goods.moneyPrice = goods.baseMoneyPrice;
        goods.boughtToday = 0;
    }
    for (std::size_t pool = 0; pool < std::min(drawCards.size(), kDailyDrawPools); ++pool)
        drawCards[pool].freeUsed = 0;
    if (!drawCards.empty())
        drawCards.front().lastFreeTime = now() - kLongAgo;
    for (auto& area : player->missionProgress) {
        for (missionInfo& mission : area) {
            mission.attacksUsed = 0;
            mission.resetsToday = 0;
        }
    }
}

void GlobalData::LoopBroadcast() const {
    if (broadcastQueue.empty() || findScreen(ScreenKey::CardManagement))
        return;
    if (broadcastQueue.front().type == TDrawCardBoardcast::Type::System)
        UIRadioBroadcast::CreateRadioBroadcast(Colors::Red);
    else
        UIRadioBroadcast::CreateRadioBroadcastDrawCard();
}

}  // namespace kvor

/*
 * Brings an open screen up to date when awards arrive or the player's gold and energy change. Both
 * methods look screens up by type or key and skip the ones they don't find, so callers need not
 * know which screen is showing. The figures are read from the own player at the moment of the
 * call, while the reminder depends on flags kept in `GlobalData`.
 */
#include "collection/market/UIMarketDisplay.h"
#include "core/GlobalData.h"
#include "core/player/UserInfo.h"
#include "core/widgets/RemindSprite.h"
#include "home/UIHomePage.h"
#include "home/bars/CornerInfo.h"
#include "home/bars/menuControll.h"
#include "modes/action/UIAction.h"
#include "modes/campaign/UIStandardTableView.h"

namespace kvor {

namespace {

enum PopOrder { GoldFirst = 1, EnergySecond = 2 };

void refreshCorner(const Node& page, int cornerTag, const UserInfo& player) {
    auto* corner = page.childByTag<CornerInfo>(cornerTag);
    if (!corner)
        return;
    corner->ChangeGold(player.getGold(), player.getGold(), GoldFirst);
    corner->ChangeEnergy(player.getEnergy(), player.maxEnergy, player.getEnergy(), player.maxEnergy, EnergySecond);
}

}  // namespace

// The counts are set to 1, not raised, so repeated calls leave the same state. The exchange clears
// `awardsSeen`, which keeps a second call from adding another particle.
void GlobalData::PushGain() {
    gainsWaiting = achievementsWaiting = true;
    gainCount = achievementCount = dailyTaskCount = 1;
    // Until the player has looked at the awards, the reminder of the earlier news is still showing.
    if (!std::exchange(awardsSeen, false))
        return;
    if (auto* home = findScreen<UIHomePage>()) {
        const auto particle = RemindSprite::createParticle();
        homeRewardParticle = particle;
        home->addAwardParticle(particle);
    } else if (auto* bar = findScreen<menuControll>()) {
        bar->refreshRemindSign();
    }
}

void GlobalData::setGoldResourceShow() const {
    const UserInfo* player = ownPlayer();
    if (!player)
        return;
    // The home page ends the method, but the chapter list doesn't: an action or market screen is
    // still looked for after it.
    if (auto* home = findScreen<UIHomePage>()) {
        home->setGoldShow();
        return;
    }
    if (auto* chapters = findScreen<UIStandardTableView>()) {
        refreshCorner(*chapters, UIStandardTableView::kCornerTag, *player);
        chapters->ShowChapter(currentChapter);
    }
    // The awards page needs no call: its counters observe the resources themselves.
    if (const Node* actions = findScreen(ScreenKey::ActionBattles))
        refreshCorner(*actions, UIAction::kCornerTag, *player);
    else if (auto* market = findScreen<UIMarketDisplay>())
        market->setGoldDisplay(player->getGold());
}

}  // namespace kvor

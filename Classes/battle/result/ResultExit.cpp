/*
 * Leaves the result screen. Quit restores the lobby music, resets both sides, opens a level-up
 * popup if there is one and then returns to the page that the battle was started from. There
 * animateGains lets the corner display count up to the new money and energy, using the amounts
 * that InitData stored.
 */
#include "battle/result/LevelUp.h"
#include "battle/result/UIFightEnd.h"
#include "core/platform/SDKDelegate.h"
#include "core/platform/WendaroSDK.h"
#include "core/player/UserInfo.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/audio/Audio.h"
#include "home/bars/CornerInfo.h"
#include "home/bars/menuControll.h"
#include "modes/action/UIAction.h"
#include "modes/campaign/UIStandardTableView.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kMoneyOrder = 1;
constexpr int kEnergyOrder = 2;

void playLobbyMusic() {
    audio::stopAllEffects();
    // Also while music is off: with the battle's track on record, switching it on would start nothing.
    game().currentMusic = eMusic::Background1;
    game().ChangeToBackGroundMusic(eMusic::Background1);
}

void clearSides() {
    game().setRound(1);
    for (const std::string& key : {me, he}) {
        // Either side may be absent and is then skipped.
        if (UserInfo* side = findPlayer(key)) {
            side->refreshCard();
            side->fieldZone.Hide();
            side->handZone.Hide();
        }
    }
    UserInfo::removeEnvironmentSkill();
}

menuControll& showBottomBar() {
    return *showScreen(menuControll::create(), {.z = ZOrder::BottomBar});
}

}  // namespace

void UIFightEnd::Quit() {
    playLobbyMusic();
    clearSides();
    // Before LevelUp::show, which clears the flag again when it opens a popup.
    if (!game().battleWon && game().battleMode == BattleMode::Local)
        game().battleLostHint = true;
    LevelUp::show(levelInfo);
    ReturnToPage();
    SDKDelegate::getInstance()->SetToolBarVisible(true);
    WendaroSDK::ShowToolBar();
}

void UIFightEnd::ReturnToPage() const {
    // The battle may have run at another speed; the pages run at normal speed.
    director().setTimeScale(1);
    if (Node* cards = findScreen(ScreenKey::BattleCards))
        cards->removeFromParent();
    switch (game().battleKind) {
        case BattleKind::Campaign:
            showBottomBar().menuDNFCallBack();
            animateGains(findScreen(ScreenKey::Chapters), UIStandardTableView::kCornerTag);
            break;
        case BattleKind::Arena:
            // The arena's page needs data from the server, so a waiting window stands in and no
            // gains are animated.
            service().tournamentInfo();
            UIWaitingWindow::CreateWaitingWindow();
            break;
        case BattleKind::Action:
            showBottomBar().menuActionCallBack();
            // Cleared last of all uses: the advice and the star hint looked up the battle by this
            // id.
            game().actionBattleId = 0;
            animateGains(findScreen(ScreenKey::ActionBattles), UIAction::kCornerTag);
            break;
        case BattleKind::RealTimePvp:
        case BattleKind::PlatformChallenge: showBottomBar().menuHomePageCallBack(); break;
        case BattleKind::None: break;
    }
}

void UIFightEnd::animateGains(Node* page, int cornerTag) const {
    // Without a page or its corner display the animation is skipped; nothing else depends on it.
    auto* corner = page ? page->childByTag<CornerInfo>(cornerTag) : nullptr;
    if (!corner)
        return;
    if (moneyGained > 0) {
        // The balance already includes the gain: with 1200 now and 200 gained, the display counts
        // from 1000 to 1200.
        const int money = ownPlayer()->getMoney();
        corner->ChangeMoney(money - moneyGained, money, kMoneyOrder);
    }
    // InitData fills levelInfo only after a level-up, so without one this stays 0 and the energy
    // is left alone.
    if (levelInfo.maxEnergy.after > 0) {
        corner->ChangeEnergy(levelInfo.energy.before, levelInfo.maxEnergy.before, levelInfo.energy.after,
                             levelInfo.maxEnergy.after, kEnergyOrder);
    }
}

}  // namespace kvor

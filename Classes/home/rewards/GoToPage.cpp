/*
 * Sends the player from a reward to the screen where it can be earned. The reward's page string
 * selects a branch, and most branches act by pressing a button of the bottom bar, so the bar's own
 * callbacks do the opening. A string that matches no branch opens nothing.
 */
#include "home/rewards/GoToPage.h"

#include "collection/manage/UICardManageDisplay.h"
#include "collection/market/UIMarketPay.h"
#include "core/GlobalData.h"
#include "core/widgets/CNoticeBox.h"
#include "home/bars/menuControll.h"
#include "home/other/UIother.h"

namespace kvor {
namespace {

constexpr int kMissionClosedText = 20254;

// Takes the callback as a member pointer, and does nothing when no bar is on screen.
void press(void (menuControll::*button)()) {
    if (auto* bar = findScreen<menuControll>())
        (bar->*button)();
}

void openAccount() {
    press(&menuControll::menuOtherCallBack);
    if (auto* page = findScreen<UIother>())
        page->press(UIother::Button::Account);
}

void openChapterOf(int missionId) {
    const missionInfo* mission = GlobalData::GetMissionInfoByIds(missionId);
    if (!mission || !mission->isOpen) {
        showNotice(text(kMissionClosedText), ZOrder::Dialog);
        return;
    }
    // Stored before the press, so that the callback already finds the chapter chosen; areaId 1
    // gives chapter 0.
    game().currentChapter = mission->areaId - 1;
    press(&menuControll::menuDNFCallBack);
}

void openUpgrade() {
    press(&menuControll::menuCardManageCallback);
    if (auto* hub = findScreen<UICardManageDisplay>()) {
        // The tab is set first, because the callback on the next line opens the produce page.
        hub->produceTab = ProduceTab::Upgrade;
        hub->menuProduceCallBack();
    }
}

}  // namespace

void GoToPage(const Gain& gain) {
    if (gain.Page == "UIBind")
        openAccount();
    else if (gain.Page == "UIMarketPay")
        showScreen(UIMarketPay::create(), {.z = ZOrder::Recharge});
    else if (gain.Page == "UIDNF")
        press(&menuControll::menuDNFCallBack);
    else if (gain.Page == "UIDNF#")
        openChapterOf(gain.missionId);
    else if (gain.Page == "UIPK")
        press(&menuControll::menuMatchCallBack);
    else if (gain.Page == "UIAction")
        press(&menuControll::menuActionCallBack);
    else if (gain.Page == "UICopy")
        openUpgrade();
}

}  // namespace kvor

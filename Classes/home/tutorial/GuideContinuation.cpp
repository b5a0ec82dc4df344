/*
 * Carries the tutorial on across pages and logins. When the campaign page opens, a table of step
 * pairs decides which step follows the current one. At login the saved step is looked up in a
 * second table, which names the page to open and the step to show there, sometimes an earlier one
 * because the player has to repeat the way to it. A saved step outside that table ends the
 * tutorial and leads to the home page.
 */
#include <algorithm>
#include <array>

#include "core/GlobalData.h"
#include "core/platform/GameStepManager.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/io/UserDefaults.h"
#include "home/bars/menuControll.h"
#include "home/tutorial/BeginnersGuide.h"
#include "server/Service.h"

namespace kvor {
namespace {

using namespace GuideStep;

constexpr int kFirstMission = 1;

/// The steps that follow when the campaign opens.
constexpr std::array<std::pair<int, int>, 6> kCampaignSequels{{
    {RecruitOpenCampaign, RecruitFight},
    {RecruitFought, DrawIntroduction},
    {DrawOpenCampaign, DrawFight},
    {DrawFought, ShopIntroduction},
    {UpgradeOpenCampaign, Farewell},
    {NewCardFilterOpenCampaign, NewCardFilterEnd},
}};

/// Where a login takes up the main line when its saved step lies from `first` to `last`.
struct Resumption {
    // Both bounds belong to the range. A step of None means that the page is opened and no step is
    // put on top.
    int first;
    int last;
    void (menuControll::*openPage)();
    int step;
};

constexpr auto kCampaign = &menuControll::menuDNFCallBack;
constexpr auto kCards = &menuControll::menuCardManageCallback;
constexpr auto kMarket = &menuControll::menuMarketCallBack;

// The steps that ask for a spare card go on by themselves when it has already joined the team.
constexpr std::array<Resumption, 19> kResumptions{{
    {Start, Start, kCampaign, None},
    {RecruitOpenCards, RecruitOpenCards, kCampaign, RecruitOpenCards},
    {RecruitJoinTeam, RecruitOpenCampaign, kCards, RecruitJoinTeam},
    {RecruitFight, RecruitFight, kCampaign, RecruitFight},
    {RecruitFought, RecruitFought, kCampaign, None},
    {DrawIntroduction, DrawIntroduction, kCampaign, DrawIntroduction},
    {DrawOpenMarket, DrawOpenMarket, kCampaign, DrawOpenMarket},
    {DrawCard, DrawCard, kMarket, DrawCard},
    {DrawCloseResult, DrawOpenCards, kMarket, DrawOpenCards},
    {DrawJoinTeam, DrawOpenCampaign, kCards, DrawJoinTeam},
    {DrawFight, DrawFight, kCampaign, DrawFight},
    {DrawFought, DrawFought, kCampaign, None},
    {ShopIntroduction, ShopOpenMarket, kCampaign, ShopIntroduction},
    {ShopOpenTab, ShopOpenTab, kMarket, ShopOpenTab},
    {ShopBuyCard, ShopBuyCard, kMarket, ShopBuyCard},
    {UpgradeIntroduction, UpgradeOpenCards, kMarket, UpgradeIntroduction},
    {UpgradeOpenTab, UpgradeConfirm, kCards, UpgradeOpenTab},
    // The team page moves on from this step as it opens.
    {UpgradeRunning, UpgradeOpenTeam, kCards, UpgradeOpenTeam},
    {UpgradeJoinTeam, UpgradeOpenCampaign, kCards, UpgradeJoinTeam},
}};

}  // namespace

// While guideIndex is Start, nothing but the completed first mission can begin the main line, and
// the function returns either way. Later the first pair for which advance() reports success ends
// the search, so one opening moves on by one step at most.
void menuControll::BeginnersGuideInDNF() {
    GlobalData& state = game();
    if (state.guideIndex == Start) {
        if (const missionInfo* mission = state.GetMissionInfoByIds(kFirstMission); mission && mission->completed)
            BeginnersGuide::ShowGuide(RecruitOpenCards);
        return;
    }
    for (const auto& [current, next] : kCampaignSequels) {
        if (BeginnersGuide::advance(current, next))
            return;
    }
    if (BeginnersGuide::advance(DefeatFilterOpenCampaign, DefeatFilterEnd))
        return;
    // The hint waits until neither unlock is pending. The flag is cleared before the guide is
    // shown, so the next opening does not show it again.
    if (state.hint8Pending && !state.actionUnlockPending && !state.matchUnlockPending) {
        state.hint8Pending = false;
        BeginnersGuide::ShowGuide(NewCardFilterHint);
    }
}

// For example, a player who left at RecruitOpenCampaign falls into the row that begins with
// RecruitJoinTeam, gets the cards page and starts again from RecruitJoinTeam.
void menuControll::BeginnersGuideRestart() {
    const int saved = game().guideIndex;
    const auto resumption = std::ranges::find_if(
        kResumptions, [saved](const Resumption& row) { return row.first <= saved && saved <= row.last; });
    if (resumption == kResumptions.end()) {
        // Farewell is the last step, so reaching it counts as done: the state becomes Finished and
        // the server is told. Other steps without a row skip this but still store the finished
        // flag.
        if (saved == Farewell) {
            game().guideIndex = Finished;
            service().guide(true);
        }
        userDefaults().setBool(GameStepManager::kFinishedKey, true);
        menuHomePageCallBack();
        UIWaitingWindow::CreateWaitingWindow(true);
        service().announcement();
        return;
    }

    // Has to be set before the page opens, so that the market shows the card shop these steps work
    // in.
    if (saved >= ShopBuyCard && saved <= UpgradeOpenCards)
        game().marketPage = MarketPage::CardShop;
    // Here the step is shown before the page, the reverse of the other rows, because the opening
    // page has to find this step to move on from it.
    if (resumption->step == UpgradeOpenTeam) {
        BeginnersGuide::ShowGuide(UpgradeOpenTeam);
        menuCardManageCallback();
        return;
    }
    (this->*resumption->openPage)();
    // Opening the page may have shown a step of its own, which would otherwise stay beneath this one.
    if (resumption->step != None)
        BeginnersGuide::replace(resumption->step);
}

}  // namespace kvor

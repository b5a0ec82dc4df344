/*
 * Carries out what the buttons of the mission list and of its message boxes ask for: battle,
 * sweep, paid reset and growth reward. A press stores the area and mission in game(), and the
 * later steps read them from there, since the box callbacks are static and receive just a button.
 * A battle passes the checks, goes to the server as a request, and starts through PrepareToFight
 * and BeforeFight once that is called.
 */
#include "collection/market/Shortages.h"
#include "collection/market/UIMarketPay.h"
#include "collection/market/UIQuickBuy.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/bars/menuControll.h"
#include "home/tutorial/BeginnersGuide.h"
#include "modes/campaign/UIDNF.h"
#include "modes/common/FightChecks.h"
#include "modes/sweep/UISweepSelect.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTeamHasRoomText = 31040;
constexpr int kEditTeamText = 31041;
constexpr int kStrongerCardsText = 31043;
constexpr int kResetOfferText = 31112;
constexpr float kResetOfferSize = 24;

constexpr int kSweepLevel = 10;
constexpr int kFirstLevelWithoutAdvice = 20;
constexpr int kFullTeam = 11;

void openCardManagement() {
    if (auto* bar = findScreen<menuControll>())
        bar->menuCardManageCallback();
}

// Sends the mission that onBtnFight stored last; suggest comes here from a box, with no cell at
// hand.
void requestBattle() {
    service().beginMission(game().currentMission);
    UIWaitingWindow::CreateWaitingWindow();
}

/// The text that tells a beginner with new cards how to improve the team. That about stronger cards is
/// given once for each gain of them.
std::optional<int> takeTeamAdvice(UserInfo& player) {
    // Advice ends at level 20: a player of level 19 can still get it.
    if (!game().newCardsUnseen || player.getLevel() >= kFirstLevelWithoutAdvice)
        return {};
    const CardBattle& team = player.currentTeam();
    // Needs both a free place and a spare card: a team of 8 with 12 cards owned gets this text, a
    // team of 8 with 8 cards doesn't.
    if (team.size() < kFullTeam && std::ssize(player.ownedCards.cards) > team.size())
        return kTeamHasRoomText;
    if (team.numOfCardUnder3Star() > 0 && player.ownedCards.haveCardGreaterThan3Star() && game().newCardCount > 0) {
        game().newCardCount = 0;
        return kStrongerCardsText;
    }
    return {};
}

}  // namespace

void UIDNF::onBtnFight(int cellIndex, bool sweepAllowed) {
    if (game().guideIndex == GuideStep::RecruitFight || game().guideIndex == GuideStep::DrawFight)
        BeginnersGuide::RemoveGuide();
    // This check also covers missing progress: getCellNum is then 0, so each index is turned away
    // before areaProgress is dereferenced below.
    if (cellIndex < 0 || cellIndex >= getCellNum())
        return;

    const XmlMission& mission = areaMissions()[cellIndex];
    const missionInfo& progress = (*areaProgress())[cellIndex];
    game().currentArea = mission.GrowId;
    game().currentMission = mission.ID;
    setCellSelected(cellIndex, progress);

    // The order matters. Used-up attempts come first, so neither a sweep nor a battle is offered
    // without one left. A sweep skips passesChecks here, and a caller that passes false for
    // sweepAllowed gets the battle even where a sweep is possible.
    if (progress.attacksUsed >= mission.AttackNum)
        offerReset(progress);
    else if (sweepAllowed && canSweep(progress))
        OnSweep(cellIndex);
    else if (passesChecks(mission))
        requestBattle();
}

void UIDNF::setCellSelected(int cellIndex, const missionInfo& progress) {
    // A mission without stars stores -1, which makes ReloadTableView go to the list's start
    // instead of to this row.
    game().selectedMissionIndex = progress.stars > 0 ? cellIndex : -1;
}

bool UIDNF::passesChecks(const XmlMission& mission) {
    UserInfo& player = *ownPlayer();
    if (!checkTeam(eUIController::Campaign) || !checkEnergy(mission.Energy))
        return false;
    // A collection that is exactly full still passes: with room for 100 cards, 100 may fight and
    // 101 may not.
    if (std::ssize(player.ownedCards.cards) > player.cardCapacity) {
        showCollectionFull(eUIController::Campaign);
        return false;
    }
    const std::optional<int> advice = takeTeamAdvice(player);
    if (!advice)
        return true;
    // The battle is held back, not dropped: any button but the first sends the request from
    // suggest, without running the checks again.
    showMessageBox({.title = text(Text::NoticeTitle),
                    .text = text(*advice),
                    .buttons = {text(kEditTeamText), text(Text::Cancel)},
                    .onButton = suggest},
                   ZOrder::MessageBox);
    game().returnPage = eUIController::Campaign;
    return false;
}

void UIDNF::suggest(MenuItem* button) {
    // Leaving to edit the team keeps newCardsUnseen set, so advice can come again at the next
    // attempt. Fighting on clears it.
    if (isButton(button, BoxButton::First)) {
        openCardManagement();
        return;
    }
    requestBattle();
    game().newCardsUnseen = false;
}

void UIDNF::noCommander() {
    openCardManagement();
}

void UIDNF::noSoldier() {
    openCardManagement();
}

void UIDNF::noEnergy(MenuItem* button) {
    if (isButton(button, BoxButton::Second))
        UIQuickBuy::QuickBuy(Goods::Energy, Payment::Gold);
}

void UIDNF::maxCard(MenuItem* button) {
    auto* bar = findScreen<menuControll>();
    if (!bar)
        return;
    if (isButton(button, BoxButton::First)) {
        // Both values are set before the market is called up, so they are in place when it opens.
        game().shopForCapacity = true;
        game().marketPage = MarketPage::ItemShop;
        bar->menuMarketCallBack();
    } else if (isButton(button, BoxButton::Second)) {
        openSalePage();
    }
}

void UIDNF::offerReset(const missionInfo& progress) {
    // The price ends at x 0 and the picture begins there, so they meet without a gap however many
    // digits the price has. The box's own text stays empty because this node takes its place.
    const auto offer = Node::create();
    offer->add(Label::create(text(kResetOfferText), kResetOfferSize), {.at = {0, 25}});
    offer->add(Label::create(std::to_string(attemptResetPrice(progress.resetsToday)), kResetOfferSize),
               {.anchor = Anchor::Right});
    offer->add(Sprite::create("artresource/UI/1a008.png"), {.anchor = Anchor::Left, .scale = 0.7f});
    showMessageBox({.title = text(Text::NoticeTitle),
                    .text = "",
                    .buttons = {text(Text::Cancel), text(Text::Ok)},
                    .onButton = ResetMission},
                   ZOrder::MessageBox)
        ->AddInfo(offer);
}

void UIDNF::ResetMission(MenuItem* button) {
    const missionInfo* progress = GlobalData::GetMissionInfoByIds(game().currentMission);
    if (!progress || !isButton(button, BoxButton::Second))
        return;
    // The price is worked out again from the current resetsToday, not taken from the box. Gold
    // equal to the price is enough.
    if (ownPlayer()->getGold() < attemptResetPrice(progress->resetsToday)) {
        showShortage(EMessageShortage::Gold, noGold, ZOrder::MessageBox);
        return;
    }
    UIWaitingWindow::CreateWaitingWindow();
    service().ResetMission(game().currentMission);
}

void UIDNF::noGold() {
    UIMarketPay::open();
}

bool UIDNF::canSweep(const missionInfo& progress) {
    return progress.stars == missionInfo::kMaxStars && ownPlayer()->getLevel() >= kSweepLevel;
}

void UIDNF::OnSweep(int cellIndex) const {
    const XmlMission& mission = areaMissions()[cellIndex];
    // With 5 attempts allowed and 2 used, 3 are passed on. The mission's id goes along too,
    // because the sweep button comes here without storing currentMission.
    const int attemptsLeft = mission.AttackNum - (*areaProgress())[cellIndex].attacksUsed;
    runningScene().addChild(UISweepSelect::create(attemptsLeft, mission.ID, cellIndex), ZOrder::ChoicePopup);
}

void UIDNF::getRewardCallback(MenuItem* button) {
    // Disabled before the request goes out, so a second tap can't claim again while the reply is
    // awaited.
    button->setEnabled(false);
    const missionAreaInfo* area = GlobalData::GetMissionAreaInfoByIds(areaId_);
    if (area && area->growState == GrowState::Claimable)
        service().grainMissionGrow(areaId_);
}

void UIDNF::PrepareToFight(int missionId, int energyCost) {
    game().missionEnergyCost = energyCost;
    // The id travels in the closure and the energy cost in game(), where BeforeFight picks it up.
    runAction(act::call({this, [missionId] { BeforeFight(missionId); }}));
}

void UIDNF::BeforeFight(int missionId) {
    // An unknown area starts nothing.
    if (const auto* missions = game().missionTable.find(game().currentArea))
        ownPlayer()->PrepareToFight(missionId, game().missionEnergyCost, *missions);
}

}  // namespace kvor

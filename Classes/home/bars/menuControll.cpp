/*
 * Lays out the bar as one card button and a row of round buttons, and turns each tap into a change
 * of page. A handler reports the tap to the server, returns early where a gate or the current page
 * calls for it, refreshes the dots, then swaps the page and records it with setCurrentPage. Dots,
 * filters, pending unlocks and the guide step are read from game(), so they outlast the bar. The
 * steps inside a handler depend on their order, because refreshRemindSign can light a dot that the
 * handler then has to hide.
 */
#include "home/bars/menuControll.h"

#include <algorithm>

#include "collection/manage/UICardManageDisplay.h"
#include "collection/market/Prices.h"
#include "collection/market/UIMarketDisplay.h"
#include "collection/market/UIMarketPick.h"
#include "collection/team/UICardManage.h"
#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/RemindSprite.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/LobbyTexts.h"
#include "home/UIHomePage.h"
#include "home/other/UIother.h"
#include "home/tutorial/BeginnersGuide.h"
#include "home/tutorial/GuideStep.h"
#include "home/unlock/UnLockBtn.h"
#include "modes/action/UIAction.h"
#include "modes/campaign/UIDNF.h"
#include "modes/campaign/UIStandardTableView.h"
#include "server/Service.h"

namespace kvor {
namespace {

// Below this level refreshRemindSign returns before touching a dot, so the dots keep the state
// they had, which is hidden after buildDots.
constexpr int kReminderLevel = 5;
/// Only the first pools of the market give free draws.
constexpr int kDrawPoolsWithFreeDraws = 3;

constexpr ButtonArt kCardsButton{"1b001_1.png", "1b001_2.png"};
constexpr ButtonArt kRoundButton{"1b002_1.png", "1b002_2.png"};
constexpr const char* kLockPicture = "1b020.png";
constexpr Point kBackgroundCentre{160, 59};
constexpr Point kCardsPosition{191, 43};
constexpr Point kFirstRoundPosition{474, 45};
constexpr float kRoundSpacing = 88;
constexpr Point kIconPosition{42, 42};
// Two units lower than the normal icon, so the picture sinks with the pressed button.
constexpr Point kPressedIconPosition{42, 40};

enum class Z { Buttons = 1, Dots = 10 };

/// The round buttons from the left. The number is also that of the button's icon.
enum class Slot { Home = 1, Campaign, Action, Tournament, Market, Other };

struct RoundButton {
    Slot slot;
    void (menuControll::*handler)();
    // Zero means no lock: ownLevel() is 0 without a player, and 0 < 0 is false.
    int unlockLevel = 0;
};

// The order here does not place the buttons, since positionOf works from the slot number. The
// level only decides whether the lock picture is drawn; the handler checks its own gate with the
// same constant, so the two must be changed together.
constexpr RoundButton kRoundButtons[]{
    {Slot::Home, &menuControll::menuHomePageCallBack},
    {Slot::Campaign, &menuControll::menuDNFCallBack},
    {Slot::Action, &menuControll::menuActionCallBack, menuControll::kActionLevel},
    {Slot::Tournament, &menuControll::menuMatchCallBack, menuControll::kTournamentLevel},
    {Slot::Market, &menuControll::menuMarketCallBack},
    {Slot::Other, &menuControll::menuOtherCallBack},
};

struct GuideTransition {
    int from;
    int to;
};

// Pairs of the guide step expected when the page opens and the step that follows it.
constexpr GuideTransition kOnOpeningMarket[]{
    {GuideStep::DrawOpenMarket, GuideStep::DrawCard},
    {GuideStep::ShopOpenMarket, GuideStep::ShopOpenTab},
};

constexpr GuideTransition kOnOpeningCards[]{
    {GuideStep::RecruitOpenCards, GuideStep::RecruitJoinTeam},
    {GuideStep::DrawOpenCards, GuideStep::DrawJoinTeam},
    {GuideStep::UpgradeOpenCards, GuideStep::UpgradeOpenTab},
    {GuideStep::DefeatFilterStart, GuideStep::DefeatFilterRemoveFirst},
    {GuideStep::NewCardFilterStart, GuideStep::NewCardFilterChooseKind},
};

// Stops at the first pair that advance() accepts, so opening a page takes the guide through one
// pair at most. With no match the guide stays where it is.
void advanceGuide(std::span<const GuideTransition> transitions) {
    for (const auto& [from, to] : transitions) {
        if (BeginnersGuide::advance(from, to))
            return;
    }
}

// Home stands at x 474 and each later slot 88 further right: Market is number 5, four steps on, so
// 474 + 4 * 88 = 826, plus the edge offset. Buttons, dots and the unlock animation share this,
// which keeps them aligned.
Point positionOf(Slot slot) {
    const float steps = static_cast<float>(slot) - static_cast<float>(Slot::Home);
    return kFirstRoundPosition + Point{game().edgeOffset + steps * kRoundSpacing, 0};
}

std::string iconOf(Slot slot) {
    return format("1b003_%d.png", static_cast<int>(slot));
}

// The normal and the pressed image are separate nodes, so each needs a sprite of its own. A second
// call, as for the lock, puts another picture at the same place.
void addIcon(MenuItem& button, const std::string& picture) {
    button.normalImage()->add(Sprite::create(picture), {.at = kIconPosition});
    button.pressedImage()->add(Sprite::create(picture), {.at = kPressedIconPosition});
}

// A missing player counts as level 0, which keeps the level gates shut and leaves the dots alone.
int ownLevel() {
    const UserInfo* player = ownPlayer();
    return player ? player->getLevel() : 0;
}

/// Tells the player when the level is not reached.
bool passesLevelGate(int level) {
    // Reaching the level exactly is enough: 12 passes a gate of 12, while 11 gets the notice.
    if (ownLevel() >= level)
        return true;
    showNotice(text(LobbyText::LevelNeededPrefix) + std::to_string(level) + text(LobbyText::LevelNeededSuffix));
    return false;
}

// Sorting and filters live in game() and would otherwise carry over from the player's last use of
// them into the guide's filter steps.
void resetCardFilters() {
    game().sortTag = GlobalData::kDefaultSort;
    game().typeFilter = GlobalData::kAllTypes;
    game().starFilter = GlobalData::kAllStars;
    game().countryFilter = GlobalData::kAllCountries;
}

}  // namespace

Ref<menuControll> menuControll::create() {
    return makeInitialised<menuControll>();
}

bool menuControll::init() {
    buildBackground();
    buildButtons();
    // Has to come before refreshRemindSign, which uses the dot pointers without checking them.
    buildDots();
    // While the level-up display is up, the pending flags stay set and the animations are left for
    // a later call.
    if (!game().levelUpShowing) {
        if (game().actionUnlockPending)
            PlayUnLockBtn(kUnlockAction);
        if (game().matchUnlockPending)
            PlayUnLockBtn(kUnlockMatch);
    }
    refreshRemindSign();
    return true;
}

void menuControll::buildBackground() {
    Sprite* left = add(Sprite::create("1a001_1.png"), {.at = kBackgroundCentre + Point{game().edgeOffset, 0}});
    // Both pieces are children of the left one, so their positions count from its lower left
    // corner: one continues at its right edge, the other ends at the design width.
    left->add(Sprite::create("1a001_2.png"), {.at = {left->width(), 0}, .anchor = Anchor::BottomLeft});
    left->add(Sprite::create("1a001_3.png"), {.at = {kDesignSize.width, 0}, .anchor = Anchor::BottomRight});
}

void menuControll::buildButtons() {
    Menu* menu = add(Menu::create(), {.z = Z::Buttons});
    menu->add(makeButton(kCardsButton, {this, &menuControll::menuCardManageCallback}),
              {.at = kCardsPosition + Point{game().edgeOffset, 0}});
    for (const RoundButton& round : kRoundButtons) {
        MenuItem* button = menu->add(makeButton(kRoundButton, {this, round.handler}),
                                     {.at = positionOf(round.slot), .tag = round.slot});
        addIcon(*button, iconOf(round.slot));
        // The level is read once here, when the bar is built, whereas passesLevelGate reads it
        // again at each tap.
        if (ownLevel() < round.unlockLevel)
            addIcon(*button, kLockPicture);
    }
}

void menuControll::buildDots() {
    const auto addDot = [this](Slot slot) {
        Node* dot = add(RemindSprite::createParticle(), {.at = positionOf(slot), .z = Z::Dots});
        dot->setVisible(false);
        return dot;
    };
    homeDot_ = addDot(Slot::Home);
    tournamentDot_ = addDot(Slot::Tournament);
    marketDot_ = addDot(Slot::Market);
    otherDot_ = addDot(Slot::Other);
}

void menuControll::menuHomePageCallBack() {
    service().menu();
    if (currentPage() == eUIController::Home)
        return;
    refreshRemindSign();
    // Must follow the refresh, which may just have lit this dot because rewards are waiting.
    hideHomeDot();
    switchPage<UIHomePage>(Keep::BarAndBanner, {.tag = UIHomePage::kSceneTag});
    setCurrentPage(eUIController::Home);
}

void menuControll::menuCardManageCallback() {
    service().menu();
    // The layout and the unseen flag are set ahead of the early return below, so they also apply
    // when the page is already open.
    game().battleLayout = BattleLayout::Team;
    // Tested before advanceGuide runs at the end, because that call moves the guide off these two
    // steps.
    if (game().guideIndex == GuideStep::DefeatFilterStart || game().guideIndex == GuideStep::NewCardFilterStart)
        resetCardFilters();
    game().newCardsUnseen = false;

    // A tap on the open page builds nothing new; it asks the frame for the formation unless the
    // team screen is already there. The guide does not advance on this path.
    if (currentPage() == eUIController::CardManagement) {
        auto* frame = findScreen<UICardManageDisplay>();
        if (frame && !findScreen(ScreenKey::Team))
            frame->formationMenuCallBack();
        return;
    }
    refreshRemindSign();
    switchPage<UICardManageDisplay>(Keep::Bar);
    showScreen(UICardManage::create());
    setCurrentPage(eUIController::CardManagement);
    advanceGuide(kOnOpeningCards);
}

void menuControll::menuDNFCallBack() {
    service().menu();
    if (currentPage() == eUIController::Campaign)
        return;
    refreshRemindSign();
    switchPage<UIDNF>();
    setCurrentPage(eUIController::Campaign);
    showScreen(UIStandardTableView::create());
    if (!game().levelUpShowing)
        BeginnersGuideInDNF();
}

void menuControll::menuActionCallBack() {
    service().menu();
    // The gate comes first in the condition because it also shows the notice; a player below the
    // level gets it whatever page is open.
    if (!passesLevelGate(kActionLevel) || currentPage() == eUIController::ActionBattles)
        return;
    refreshRemindSign();
    switchPage<UIAction>();
    setCurrentPage(eUIController::ActionBattles);
    service().action();
    UIWaitingWindow::CreateWaitingWindow();
}

void menuControll::menuMatchCallBack() {
    service().menu();
    if (!passesLevelGate(kTournamentLevel) || currentPage() == eUIController::Arena || !game().cardSelectHidden)
        return;
    // Cleared before the refresh so that the refresh puts the tournament dot out. The gate at
    // level 10 ensures that the refresh does not stop at its own limit of 5.
    game().hasNewReport = false;
    refreshRemindSign();
    // The reply switches the page.
    service().tournamentInfo();
    UIWaitingWindow::CreateWaitingWindow();
}

void menuControll::menuMarketCallBack() {
    service().menu();
    if (currentPage() == eUIController::Market) {
        if (auto* market = findScreen<UIMarketDisplay>()) {
            // A draw result lies directly on the running scene and is stepped back from first;
            // without one, the tap returns the market to its draws.
            if (auto* pick = runningScene().childByTag<UIMarketPick>(Tag::DrawResult))
                pick->OnBtnBack();
            else
                market->EnterPage(MarketPage::Draws);
        }
        return;
    }
    refreshRemindSign();
    closeScreensExcept(Keep::BarAndBanner);
    const auto market = UIMarketDisplay::create();
    // A fresh market opens at the page kept in game(), not at the draws, and enters it before
    // being shown.
    market->EnterPage(game().marketPage);
    showScreen(market);
    setCurrentPage(eUIController::Market);
    advanceGuide(kOnOpeningMarket);
    // Opening the market counts as having seen the free draws, so the dot goes out after the
    // refresh that may have lit it.
    marketDot_->setVisible(false);
}

void menuControll::menuOtherCallBack() {
    service().menu();
    refreshRemindSign();
    // There is no test for the current page here, so a tap while this page is open switches to it
    // afresh.
    switchPage<UIother>(Keep::BarAndBanner, {.tag = UIother::kSceneTag});
    setCurrentPage(eUIController::Other);
    otherDot_->setVisible(false);
}

// Derives three dots from game(). The fourth is left out: setMailShow lights it and
// menuOtherCallBack puts it out.
void menuControll::refreshRemindSign() {
    if (ownLevel() < kReminderLevel)
        return;
    const GlobalData& data = game();
    const bool rewardsWait = data.gainCount > 0 || data.achievementCount > 0 || data.dailyTaskCount > 0;
    homeDot_->setVisible(rewardsWait && !data.awardsSeen);
    tournamentDot_->setVisible(data.hasNewReport);
    const std::vector<TDrawCard>& pools = game().drawCards;
    // Keeps the range inside the list: with two pools it ends after two, with five it ends after
    // three, and an empty list leaves the dot hidden.
    const auto freeDrawPools = std::min(pools.size(), std::size_t{kDrawPoolsWithFreeDraws});
    marketDot_->setVisible(std::any_of(pools.begin(), pools.begin() + freeDrawPools, hasFreeDraw));
}

// Holds until the next refresh, which lights the dot again if rewards wait and awardsSeen is still
// false.
void menuControll::hideHomeDot() {
    homeDot_->setVisible(false);
}

void menuControll::setMailShow() {
    otherDot_->setVisible(true);
}

// Leaves hasNewReport alone, so the next refresh that gets past the level check decides the dot
// from that flag.
void menuControll::showTournamentDot() {
    tournamentDot_->setVisible(true);
}

// Any value other than kUnlockAction is taken as the tournament. The pending flag is cleared
// first, so a bar built later does not play the animation again.
void menuControll::PlayUnLockBtn(int which) {
    const bool action = which == kUnlockAction;
    (action ? game().actionUnlockPending : game().matchUnlockPending) = false;
    const Slot slot = action ? Slot::Action : Slot::Tournament;
    const auto animation = UnLockBtn::create();
    animation->SetTarget(iconOf(slot), positionOf(slot));
    // Added to the scene instead of the bar, so it is ordered among the popups.
    runningScene().addChild(animation, ZOrder::Popup);
}

}  // namespace kvor

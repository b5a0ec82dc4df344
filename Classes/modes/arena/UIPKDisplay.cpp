/*
 * Frames the arena screen: tabs, report badge and standing panel stay in place while one child
 * page, UIPK or UIReport, is swapped beneath them. A tab tap goes through OnMenuCallback, which
 * marks the tab and then has SwitchingLayer build the page. This layer takes the touches and hands
 * them to the current child, so childLayer must be set before any arrive. Resources are loaded in
 * init and released in onExit.
 */
#include "modes/arena/UIPKDisplay.h"

#include "core/player/UserInfo.h"
#include "core/widgets/Layout.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/widgets/MenuItemToggle.h"
#include "home/bars/menuControll.h"
#include "home/other/PageFrame.h"
#include "modes/arena/ArenaCommon.h"
#include "modes/arena/StandingPanel.h"
#include "modes/arena/UIInstruction.h"
#include "modes/arena/UIPK.h"
#include "modes/arena/UIReport.h"
#include "modes/common/BattleList.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kRankingText = 20211;
constexpr int kInstructionText = 20212;

// The order counts: the values index kTabArt, give the side positions and serve as tags. TabCount
// must stay last, as it is the size of the array.
enum Tab { ArenaTab, ReportsTab, BackTab, TabCount };
constexpr ButtonArt kTabArt[TabCount]{
    {"1h002_1.png", "1h002_2.png"}, {"1h003_1.png", "1h003_2.png"}, kPageBackButton};
// The positions of the two buttons inside a tab's toggle.
enum TabState { Closed, Open };

constexpr auto kBadgePicture = "1a007_1.png";
constexpr Point kBadgeAt{870, 520};
constexpr float kBadgeFontSize = 26;
constexpr int kBadgeTag = 101;

constexpr auto kPanelButton = "1h001_1.png";
constexpr Point kPanelAt{207, 373};
constexpr Point kRankingButtonAt{91, 273};
constexpr Point kInstructionButtonAt{256, 273};
constexpr float kCaptionSize = 26;

enum class Depth { Backdrop = -1, Tabs = 1, Badge = 2 };

}  // namespace

Ref<UIPKDisplay> UIPKDisplay::create() {
    return makeInitialised<UIPKDisplay>();
}

bool UIPKDisplay::init() {
    // The building steps below use the player without testing again, so the screen is refused when
    // there is none.
    if (!ownPlayer())
        return false;
    // Comes before the first picture of the screen is made.
    GlobalData::LoadResources(eResources::Arena);
    listenToTouches(TouchPriority::Page, Swallow::No);
    addPageFrame(*this, Depth::Backdrop);
    buildTabs();
    buildReportBadge();
    buildStanding();
    SwitchingLayer(Page::Arena);
    UIWaitingWindow::CreateWaitingWindow();
    // UIPK reads the protection time from the player's record once a second, so an updated time
    // shows by its next tick.
    service().getAvoidWarTime();
    return true;
}

void UIPKDisplay::onExit() {
    service().CardGroupAdd();
    GlobalData::RemoveResources(eResources::Arena);
    // A player who is sent off to mend the team comes back here.
    if (game().returnPage != eUIController::Arena)
        game().returnPage = eUIController::Home;
    Layer::onExit();
}

void UIPKDisplay::buildTabs() {
    // Above the tabs: the marker is an arrow at the open tab's edge, which the tab would half cover.
    highlight = add(makeTabMarker(), {.z = Depth::Badge});
    Menu* menu = add(Menu::create(), {.z = Depth::Tabs});
    for (int index = 0; index < TabCount; ++index) {
        const ButtonArt& art = kTabArt[index];
        // The first button is the closed tab; the second uses the pressed picture for both states,
        // so an open tab keeps that look.
        MenuItemToggle* tab =
            menu->add(MenuItemToggle::create({makeButton(art, {}), makeButton({art.pressed, art.pressed}, {})}, {}),
                      {.at = sideButtonPosition(index), .tag = index});
        // Attached afterwards, because the callback needs the pointer to the finished tab.
        tab->setCallback({this, [this, tab] { OnMenuCallback(*tab); }});
        // selectTab moves the marker, which is why that is made before the loop.
        if (index == ArenaTab)
            selectTab(*tab);
    }
}

void UIPKDisplay::buildReportBadge() {
    const auto unread = std::ranges::count_if(ownPlayer()->reports, &TReportInfo::isNew);
    // No badge at all for 0. The count is taken once, when the screen is built.
    if (unread == 0)
        return;
    Sprite* badge =
        add(Sprite::create(kBadgePicture), {.at = inDesignArea(kBadgeAt), .z = Depth::Badge, .tag = kBadgeTag});
    addCaption(*badge, {std::to_string(unread), kBadgeFontSize});
}

void UIPKDisplay::buildStanding() {
    // The menu is a child of the panel, so the button positions are relative to the panel.
    Menu* menu = add(make<StandingPanel>(*ownPlayer()), {.at = inDesignArea(kPanelAt)})->add(Menu::create());
    const auto addButton = [menu](int caption, Point at, MenuCallback callback) {
        const auto button = makeSinkingButton(kPanelButton, kArenaButtonDrop, std::move(callback));
        // Only one of the two pictures shows at a time, so both need the caption.
        for (Node* image : {button->normalImage(), button->pressedImage()})
            addCaption(*image, {text(caption), kCaptionSize});
        menu->add(button, {.at = at});
    };
    addButton(kRankingText, kRankingButtonAt, {this, &UIPKDisplay::OnReportCallback});
    addButton(kInstructionText, kInstructionButtonAt, &UIPKDisplay::OnFormationCallback);
}

// Builds a fresh page on each call, also when the same tab is tapped again.
void UIPKDisplay::SwitchingLayer(Page page) {
    layerIndex = page;
    // Kept until the new page is in place and then removed. On the call from init there is no
    // earlier page to remove.
    Layer* previous = childLayer;
    if (page == Page::Arena)
        childLayer = add(UIPK::create());
    else
        childLayer = add(UIReport::create());
    if (previous)
        previous->removeFromParent();
}

void UIPKDisplay::selectTab(MenuItemToggle& tab) {
    // Closing comes before opening, so a second tap on the open tab leaves it open.
    if (selectedTab)
        selectedTab->setSelectedIndex(Closed);
    selectedTab = &tab;
    tab.setSelectedIndex(Open);
    // Puts the marker at the middle of the tab's left edge.
    highlight->setPosition(tab.position() - Point{tab.width() / 2, 0});
}

void UIPKDisplay::OnMenuCallback(MenuItemToggle& tab) {
    selectTab(tab);
    if (tab.tag() == ArenaTab) {
        SwitchingLayer(Page::Arena);
    } else if (tab.tag() == ReportsTab) {
        SwitchingLayer(Page::Reports);
        // Opening the reports takes the unread badge away; it is not made again while this screen
        // lives.
        removeChildByTag(kBadgeTag);
    } else if (auto* bar = findScreen<menuControll>()) {
        bar->menuHomePageCallBack();
    }
}

// Asks for the ranking, and notes that the request came from the arena and which page was open, as
// a plain number.
void UIPKDisplay::OnReportCallback() const {
    service().rank();
    UIWaitingWindow::CreateWaitingWindow();
    game().rankFromArena = true;
    game().arenaReturnPage = static_cast<int>(layerIndex);
}

void UIPKDisplay::OnFormationCallback() {
    runningScene().addChild(UIInstruction::create(), ZOrder::Dialog);
}

// The child's answer is ignored. Claiming the touch here makes sure its end is delivered too,
// which UIPK needs to hide its tip.
bool UIPKDisplay::ccTouchBegan(const Touch& touch) {
    childLayer->ccTouchBegan(touch);
    return true;
}

void UIPKDisplay::ccTouchEnded(const Touch& touch) {
    childLayer->ccTouchEnded(touch);
}

// Treated as an ordinary end, or a tip would stay up after an interrupted touch.
void UIPKDisplay::ccTouchCancelled(const Touch& touch) {
    ccTouchEnded(touch);
}

}  // namespace kvor

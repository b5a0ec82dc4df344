/*
 * Forms the frame around the card pages: the strip frame with its filters, the side tabs, the menu
 * of produce pages and the arrow areas that scroll the strip. Choosing a tab or a produce button
 * marks it, then switches the page inside the frame. A filter choice goes through
 * ScreeningOKCallBack, which redraws the filters, sends a refresh and may move the tutorial on. A
 * held arrow sets scrollSpeed_, which update turns into movement. Leaving the frame saves the
 * teams if the current one has a leader, and resets the return page.
 */
#include "collection/manage/UICardManageDisplay.h"

#include "collection/detail/CardDescription.h"
#include "collection/produce/UICardManageCompose.h"
#include "collection/produce/UICardManageSell.h"
#include "collection/produce/UICardManageUpgrade.h"
#include "collection/strip/StripFrame.h"
#include "collection/team/UICardManage.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "home/bars/menuControll.h"
#include "home/other/PageFrame.h"
#include "home/tutorial/BeginnersGuide.h"
#include "server/Service.h"

namespace kvor {
namespace {

enum class HubText {
    Cards = 20016,
    AllKinds = 20223,
    AllStars = 20224,
    AllCountries = 20225,
    Showing = 20226,
    Compose = 20273,
    Upgrade = 30081,
    Sell = 30083,
    NoLeader = 31004,
};
// A choice's name is one of these plus its tag.
constexpr int kStarNames = 30055;
constexpr int kCountryNames = 19997;
constexpr int kOrderNames = 20209;

constexpr auto kBackground = "1a026.png";
constexpr auto kSideFrame = "1d004.png";
constexpr auto kProduceBacking = "1d002_3c.png";
constexpr ButtonArt kFormationTab{"1d001_1.png", "1d001_2.png", "1d001_2.png"};
constexpr ButtonArt kWorkshopTab{"1d002_1.png", "1d002_2.png", "1d002_2.png"};
constexpr ButtonArt kBackButton{"6b003_1.png", "6b003_2.png", "6b003_2.png"};
constexpr ButtonArt kProduceButton{"1d002_3a.png", "1d002_3b.png", "1d002_3b.png"};

constexpr Point kCounterAt{870, 309};
constexpr float kCounterSize = 20;
constexpr float kCounterWidth = 116;
constexpr Rect kSideFrameCentre{40, 45, 50, 45};
constexpr float kSideFrameFullHeight = 550;
constexpr float kSideFrameOverlap = 12;
constexpr Point kFirstTabAt{905, 585};
constexpr Point kTabPitch{0, -100};
constexpr float kProduceBackingX = 20;
constexpr float kProduceBackingBelowTop = 140;

// The arrows' touch areas reach from the strip's ends to the window's edges.
constexpr float kArrowAreaFromCentre = 450;
constexpr float kArrowAreaBottom = 110;
constexpr float kArrowAreaHeight = 180;
// In points per frame.
constexpr float kArrowSpeed = 20;
constexpr float kArrowAcceleration = 0.6f;

template <class Page>
void openPage() {
    // The frame stays while the page inside it changes, and each page opened here is recorded as
    // CardManagement.
    switchPage<Page>(Keep::CardFrame);
    setCurrentPage(eUIController::CardManagement);
}

std::string noticeOf(int choice) {
    const ScreeningType type = screeningTypeOf(choice);
    // A neutral kind, star or country has a text of its own; their other choices are named after a
    // common prefix. Sort orders use their name alone.
    const bool showsAll = choice == neutralChoice(type);
    const std::string showing = text(HubText::Showing);
    switch (type) {
        case ScreeningType::Kind: return showsAll ? text(HubText::AllKinds) : showing + kindName(choice);
        case ScreeningType::Star: return showsAll ? text(HubText::AllStars) : showing + text(kStarNames + choice);
        case ScreeningType::Country:
            return showsAll ? text(HubText::AllCountries) : showing + text(kCountryNames + choice);
        default: return text(kOrderNames + choice);
    }
}

void advanceGuideOnChoice(int choice) {
    using namespace GuideStep;
    // Choices other than these three leave the tutorial where it is.
    if (choice == ScreeningMenuTag::Units)
        BeginnersGuide::advance(DefeatFilterChooseKind, DefeatFilterOpenSort);
    else if (choice == ScreeningMenuTag::LeastHp)
        BeginnersGuide::advance(DefeatFilterChooseSort, DefeatFilterAddFirst);
    else if (choice == ScreeningMenuTag::Leaders)
        BeginnersGuide::advance(NewCardFilterChooseKind, NewCardFilterAdd);
}

void reopenCardManagement() {
    if (auto* bar = findScreen<menuControll>())
        bar->menuCardManageCallback();
}

void saveTeams() {
    UserInfo* player = ownPlayer();
    if (!player || !game().runningScene)
        return;
    // The server has already taken the cards of an upgrade whose animation is still running.
    if (auto* upgrade = findScreen<UICardManageUpgrade>())
        upgrade->applyKeptUpgrade();
    // Without a leader in the current team nothing is sent, and the message's button leads back to
    // card management.
    if (player->currentTeam().leader()) {
        service().CardGroupAdd();
        return;
    }
    // The button's handler is a free function that looks up the bar when pressed, because this
    // frame is already exiting when the box opens.
    showMessageBox(
        {.title = text(Text::NoticeTitle), .text = text(HubText::NoLeader), .onButton = &reopenCardManagement},
        ZOrder::MessageBox);
}

}  // namespace

Ref<UICardManageDisplay> UICardManageDisplay::create() {
    return makeInitialised<UICardManageDisplay>();
}

bool UICardManageDisplay::init() {
    listenToTouches(TouchPriority::Page, Swallow::No);
    scheduleUpdate();
    GlobalData::LoadResources(eResources::Cards);
    game().CreateEdgeForAndroid(this);
    add(NineSlice::create(kBackground, {}, winSize()), {.at = winSize().centre(), .z = -1});
    // Order matters from here: buildStripFrame resizes sideFrame_, and buildTabs ends in
    // selectTab, which shows or hides produceMenu_. Both must exist by then.
    sideFrame_ = add(NineSlice::create(kSideFrame, kSideFrameCentre),
                     {.at = {winSize().width - game().edgeOffset, winSize().height}, .anchor = Anchor::TopRight});
    buildStripFrame();
    buildProduceMenu();
    buildTabs();
    return true;
}

void UICardManageDisplay::buildStripFrame() {
    stripFrame_ = add(make<StripFrame>(Callback<int>{this, &UICardManageDisplay::ScreeningOKCallBack}, ZOrder::Page,
                                       Callback<ScreeningType>{this, &UICardManageDisplay::screeningCallBack}));
    counter_ =
        stripFrame_->add(Label::create("", kCounterSize), {.at = kCounterAt + Point{game().edgeOffset, 0}, .z = 2});
    counter_->setMaxWidth(kCounterWidth);
    reloadCardCount();
    setUserCardsVisible(true);
}

void UICardManageDisplay::buildTabs() {
    Menu* menu = add(Menu::create(), {.z = 1});
    const Point first = kFirstTabAt + Point{game().edgeOffset, 0};
    const auto addTab = [&](const ButtonArt& art, int row, void (UICardManageDisplay::*handler)()) {
        return menu->add(makeButton(art, {this, handler}), {.at = first + kTabPitch * row});
    };
    formationTab_ = addTab(kFormationTab, 0, &UICardManageDisplay::formationMenuCallBack);
    workshopTab_ = addTab(kWorkshopTab, 1, &UICardManageDisplay::menuProduceCallBack);
    addTab(kBackButton, 2, &UICardManageDisplay::menuBackCallBack);

    tabMarker_ = add(makeTabMarker(), {.z = 2});
    // selectTab moves the marker, so that has to exist by now. No page is opened here.
    selectTab(*formationTab_);
}

void UICardManageDisplay::buildProduceMenu() {
    struct Button {
        ProduceTab page;
        HubText caption;
        Point fromBacking;
        void (UICardManageDisplay::*handler)();
    };
    // Measured from the backing, Upgrade is on top, Sell 78 points below it and Compose 78 below
    // that, whatever the order in this table.
    static constexpr Button kButtons[] = {
        {ProduceTab::Upgrade, HubText::Upgrade, {55, 75}, &UICardManageDisplay::onBtnUpgrate},
        {ProduceTab::Composition, HubText::Compose, {54, -81}, &UICardManageDisplay::onBtnCompose},
        {ProduceTab::Sale, HubText::Sell, {55, -3}, &UICardManageDisplay::onBtnSell},
    };

    produceMenu_ = add(Menu::create());
    const Point backing{game().edgeOffset + kProduceBackingX, winSize().height - kProduceBackingBelowTop};
    produceMenu_->add(Sprite::create(kProduceBacking), {.at = backing});
    for (const Button& button : kButtons) {
        produceButtons_[button.page] =
            produceMenu_->add(makeButton(kProduceButton, {text(button.caption)}, {this, button.handler}),
                              {.at = backing + button.fromBacking, .tag = button.page});
    }
}

void UICardManageDisplay::selectTab(MenuItem& tab) {
    // The chosen tab is disabled, so a second tap cannot open its page again.
    for (MenuItem* each : {formationTab_, workshopTab_})
        each->setEnabled(each != &tab);
    tabMarker_->setPosition(tab.position() - Point{tab.width() / 2, 0});
    produceMenu_->setVisible(&tab == workshopTab_);
}

void UICardManageDisplay::selectProduceButton(ProduceTab chosen) {
    for (const auto& [page, button] : produceButtons_)
        button->setEnabled(page != chosen);
}

void UICardManageDisplay::formationMenuCallBack() {
    selectTab(*formationTab_);
    openPage<UICardManage>();
}

void UICardManageDisplay::menuProduceCallBack() {
    selectTab(*workshopTab_);
    // exchange resets produceTab as it reads it, so a page asked for beforehand opens once and the
    // next tap on the tab gives Upgrade.
    switch (std::exchange(produceTab, ProduceTab::Upgrade)) {
        case ProduceTab::Upgrade: return onBtnUpgrate();
        case ProduceTab::Composition: return onBtnCompose();
        case ProduceTab::Sale: return onBtnSell();
    }
}

void UICardManageDisplay::onBtnUpgrate() {
    selectProduceButton(ProduceTab::Upgrade);
    openPage<UICardManageUpgrade>();
}

void UICardManageDisplay::onBtnCompose() {
    selectProduceButton(ProduceTab::Composition);
    openPage<UICardManageCompose>();
    // Compose goes without the strip, so the side frame grows to its full height.
    setUserCardsVisible(false);
}

void UICardManageDisplay::onBtnSell() {
    selectProduceButton(ProduceTab::Sale);
    openPage<UICardManageSell>();
    // The page is looked up after openPage, which has to put it there first. The hint needs at
    // least one stack in the strip and is left out if it was shown before.
    const auto* page = findScreen<CardStripPage>(ScreenKey::Sale);
    if (page && !page->strip().stacks().empty() && !BeginnersGuide::wasShown(GuideStep::SaleHint))
        BeginnersGuide::ShowGuide(GuideStep::SaleHint);
}

void UICardManageDisplay::menuBackCallBack() {
    auto* bar = findScreen<menuControll>();
    if (!bar)
        return;
    switch (game().returnPage) {
        case eUIController::Campaign: return bar->menuDNFCallBack();
        case eUIController::Market: game().marketPage = MarketPage::CardShop; return bar->menuMarketCallBack();
        case eUIController::ActionBattles: return bar->menuActionCallBack();
        case eUIController::Arena: return bar->menuMatchCallBack();
        default: return bar->menuHomePageCallBack();
    }
}

void UICardManageDisplay::screeningCallBack(ScreeningType opened) {
    if (opened == ScreeningType::Sort)
        BeginnersGuide::advance(GuideStep::DefeatFilterOpenSort, GuideStep::DefeatFilterChooseSort);
}

void UICardManageDisplay::ScreeningOKCallBack(int choice) {
    // At this tutorial step whatever was tapped counts as LeastHp, the choice with which
    // advanceGuideOnChoice leaves the step.
    if (game().guideIndex == GuideStep::DefeatFilterChooseSort)
        choice = ScreeningMenuTag::LeastHp;
    // A refused choice ends here, with no notice, refresh or tutorial step.
    if (!makeChoice(choice))
        return;
    stripFrame_->showCurrentChoices();
    if (choice != ScreeningMenuTag::Unsorted)
        showNotice(noticeOf(choice));
    onMessage(Notification::RefreshCardArray);
    advanceGuideOnChoice(choice);
}

void UICardManageDisplay::ResetAllSort() {
    stripFrame_->showCurrentChoices();
}

void UICardManageDisplay::reloadCardCount() {
    const UserInfo* player = ownPlayer();
    if (!player)
        return;
    // update compares this with the present number of cards to see when the label is out of date.
    countedCards_ = player->ownedCards.cards.size();
    counter_->setText(format("%s:%zu/%d", text(HubText::Cards).c_str(), countedCards_, player->cardCapacity));
}

void UICardManageDisplay::setUserCardsVisible(bool visible) {
    stripFrame_->setVisible(visible);
    // The side frame hangs from the top, so its height moves its lower edge. In a window 640 high
    // with the rail's top at 200 it is 640 - 200 + 12 = 452, which overlaps the rail by 12 points.
    const float aboveRail = winSize().height - stripFrame_->railTop() + kSideFrameOverlap;
    sideFrame_->setContentSize({sideFrame_->width(), visible ? aboveRail : kSideFrameFullHeight});
}

void UICardManageDisplay::moveCards(float distance) {
    // The first page found takes the movement. Compose is not in the list, as it hides the strip.
    for (const ScreenKey key : {ScreenKey::Team, ScreenKey::Upgrade, ScreenKey::Sale}) {
        if (auto* page = findScreen<CardStripPage>(key))
            return page->scrollByArrows(distance);
    }
}

void UICardManageDisplay::update(float /*seconds*/) {
    if (scrollSpeed_ != 0) {
        // The speed grows in its own direction, from 20 to 20.6 and 21.2, or from -20 to -20.6. It
        // counts points per frame, so the frame time is not used.
        scrollSpeed_ += std::copysign(kArrowAcceleration, scrollSpeed_);
        moveCards(scrollSpeed_);
    }
    // Checking here catches cards gained or spent on whichever page is open.
    if (const UserInfo* player = ownPlayer(); player && player->ownedCards.cards.size() != countedCards_)
        reloadCardCount();
}

float UICardManageDisplay::arrowSpeedAt(Point world) {
    // In a window 960 wide the areas are x up to 30 and from 930, for y from 110 to 290. The left
    // one gives -20, the right one 20, and 0 means no arrow.
    const float fromCentre = world.x - winSize().width / 2;
    const bool onArrow = std::abs(fromCentre) >= kArrowAreaFromCentre && world.y >= kArrowAreaBottom &&
                         world.y <= kArrowAreaBottom + kArrowAreaHeight;
    return onArrow ? std::copysign(kArrowSpeed, fromCentre) : 0;
}

bool UICardManageDisplay::ccTouchBegan(const Touch& touch) {
    const float speed = arrowSpeedAt(touch.location);
    if (speed == 0)
        return false;
    // The latest arrow touch takes over; lifting an older finger then fails the id check in
    // ccTouchEnded, and the scroll goes on.
    scrollSpeed_ = speed;
    arrowTouch_ = touch.id;
    return true;
}

void UICardManageDisplay::ccTouchMoved(const Touch& touch) {
    // Sliding off the arrow stops the scroll. Sliding back does not restart it, since a speed is
    // given only when a touch begins.
    if (arrowTouch_ == touch.id && arrowSpeedAt(touch.location) == 0)
        scrollSpeed_ = 0;
}

void UICardManageDisplay::ccTouchEnded(const Touch& touch) {
    if (arrowTouch_ != touch.id)
        return;
    arrowTouch_.reset();
    scrollSpeed_ = 0;
}

void UICardManageDisplay::ccTouchCancelled(const Touch& touch) {
    ccTouchEnded(touch);
}

void UICardManageDisplay::onExit() {
    saveTeams();
    GlobalData::RemoveResources(eResources::Cards);
    // Another return page holds for one visit, so it has to be set anew for the next.
    game().returnPage = eUIController::Home;
    Layer::onExit();
}

}  // namespace kvor

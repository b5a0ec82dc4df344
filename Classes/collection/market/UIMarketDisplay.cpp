/*
 * Builds the market screen and keeps one page open at a time beside its column of tabs. A tap and
 * EnterPage both end in OnBtnMenuCallBack, which opens the recharge dialog or passes a toggle to
 * showPage. Each toggle carries its MarketPage as its tag, and that is how a menu item leads back
 * to its page. init opens no page, so the area stays empty until EnterPage or a tap fills it.
 */
#include "collection/market/UIMarketDisplay.h"

#include "collection/market/Prices.h"
#include "collection/market/Shortages.h"
#include "collection/market/UIMarketCard.h"
#include "collection/market/UIMarketPay.h"
#include "collection/market/UIMarketRecruitment.h"
#include "collection/market/UIMarketShop.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/Layout.h"
#include "engine/widgets/MenuItemToggle.h"
#include "home/bars/menuControll.h"
#include "home/other/PageFrame.h"

namespace kvor {
namespace {

struct Tab {
    MarketPage page;
    ButtonArt art;
};

// The order here does not set the order on screen: buildTabs places a tab by the value of its
// page.
constexpr Tab kTabs[]{
    {MarketPage::Draws, {"5a001_a.png", "5a001_b.png"}},
    {MarketPage::CardShop, {"5a002_a.png", "5a002_b.png"}},
    {MarketPage::ItemShop, {"5a003_a.png", "5a003_b.png"}},
    {MarketPage::Recharge, {"5a007_a.png", "5a007_b.png"}},
};
constexpr ButtonArt kBackButton{"6b003_1.png", "6b003_2.png"};

// These are indices into a toggle's items, so buildTabs must pass the closed button first and the
// open one second.
enum TabState { Closed = 0, Open = 1 };
enum class Depth { Backdrop = -10, BarMiddle = 1, Frame = 2, Controls = 3 };

constexpr Point kFirstTab{905, 585};
constexpr float kTabStep = 100;
constexpr float kBarDrop = 28;
constexpr float kCountersLeft = 330;
constexpr float kCounterSize = 24;
constexpr float kIconGap = 10;
constexpr float kCounterGap = 50;

// Slots run downwards from the top: slot 2 lies at y = 585 - 100 * 2 = 385.
Point tabPosition(std::size_t slot) {
    return kFirstTab + Point{game().edgeOffset, -kTabStep * static_cast<float>(slot)};
}

// Whatever is neither Draws nor CardShop becomes the item shop. Recharge does not get this far,
// because its tab leads to a dialog instead of showPage.
Ref<Node> createPage(MarketPage page) {
    if (page == MarketPage::Draws)
        return UIMarketRecruitment::create();
    if (page == MarketPage::CardShop)
        return UIMarketCard::create();
    return UIMarketShop::create();
}

}  // namespace

Ref<UIMarketDisplay> UIMarketDisplay::create() {
    return makeInitialised<UIMarketDisplay>();
}

bool UIMarketDisplay::init() {
    GlobalData::LoadResources(eResources::Market);
    game().CreateEdgeForAndroid(this);
    buildFrame();
    buildTabs();
    buildCounters();
    return true;
}

// The return page holds for one visit. Without the reset, a later visit that sets none would go
// back to the place of an earlier one.
void UIMarketDisplay::onExit() {
    GlobalData::RemoveResources(eResources::Market);
    game().returnPage = eUIController::Home;
    Layer::onExit();
}

void UIMarketDisplay::buildFrame() {
    const Size window = winSize();
    const float edge = game().edgeOffset;
    const float barY = window.height - kBarDrop;
    add(NineSlice::create("1a026.png", {}, window), {.at = window.centre(), .z = Depth::Backdrop});
    add(Sprite::create("3c002_1.png"), {.at = {edge + 160, barY}, .z = Depth::Frame});
    // The stretched middle of the bar lies one step below its two end pieces, so they cover it
    // where they overlap.
    add(Sprite::create("3c002_2.png"), {.at = {edge + 500, barY}, .z = Depth::BarMiddle})->setScaleX(1.5f);
    add(Sprite::create("3c002_3.png"), {.at = {window.width - 127 - edge, barY}, .z = Depth::Frame});
    add(Sprite::create("market_title.png"), {.at = {edge + 110, barY + 2}, .z = Depth::Frame});
    add(NineSlice::create("1d004.png", {40, 45, 50, 45}, {116, 550}), {.at = {edge + 902, 365}, .z = Depth::Frame});
}

void UIMarketDisplay::buildTabs() {
    // The marker has no position yet; showPage moves it to the tab that it opens.
    tabMarker_ = add(makeTabMarker(), {.z = Depth::Frame});

    Menu* menu = add(Menu::create(), {.z = Depth::Controls});
    for (const auto& [page, art] : kTabs) {
        // The recharge tab opens a dialog, so it never stays lit.
        const char* open = page == MarketPage::Recharge ? art.normal : art.pressed;
        const auto toggle = MenuItemToggle::create({makeButton(art, {}), makeButton({open, art.pressed}, {})},
                                                   {this, &UIMarketDisplay::OnBtnMenuCallBack});
        tabs_[page] = menu->add(toggle, {.at = tabPosition(static_cast<std::size_t>(page)), .tag = page});
    }
    // The back button takes the slot numbered by the count of tabs, here 4, at y = 185. The page
    // values have to stay below that count, or a tab would land on it or beneath it.
    menu->add(makeButton(kBackButton, {this, &UIMarketDisplay::OnBtnBack}), {.at = tabPosition(std::size(kTabs))});
}

// Each part is placed from the one before it, so they must be created from left to right. Without
// a player the labels stay empty until the setters are called.
void UIMarketDisplay::buildCounters() {
    const Placement front{.z = Depth::Controls};
    const Point start{game().edgeOffset + kCountersLeft, 0.96f * winSize().height};
    const Node* goldIcon =
        add(Sprite::create(kGoldIcon), {.at = start, .anchor = Anchor::Left, .z = Depth::Controls});
    goldLabel_ = addAfter(*goldIcon, Label::create("", kCounterSize), kIconGap, front);
    moneyIcon_ = addAfter(*goldLabel_, Sprite::create(kMoneyIcon), kCounterGap, front);
    moneyLabel_ = addAfter(*moneyIcon_, Label::create("", kCounterSize), kIconGap, front);
    if (const UserInfo* player = ownPlayer()) {
        setGoldDisplay(player->getGold());
        setMoneyDisplay(player->getMoney());
    }
}

// A longer gold text pushes the money counter along. The icon has to move first, since the money
// label is placed from it.
void UIMarketDisplay::setGoldDisplay(int gold) {
    goldLabel_->setText(GlobalData::NumberToString(gold));
    placeAfter(*moneyIcon_, *goldLabel_, kCounterGap);
    placeAfter(*moneyLabel_, *moneyIcon_, kIconGap);
}

void UIMarketDisplay::setMoneyDisplay(int money) {
    moneyLabel_->setText(GlobalData::NumberToString(money));
}

// Null stands both for no registered market and for a market with no page open yet.
Node* UIMarketDisplay::findCurrentPage() {
    const auto* market = findScreen<UIMarketDisplay>();
    return market ? market->currentPage_ : nullptr;
}

bool UIMarketDisplay::EnterPage(MarketPage page) {
    // The stored page falls back to Draws before the lookup, so it is reset even when the call
    // fails.
    game().marketPage = MarketPage::Draws;
    const auto tab = tabs_.find(page);
    if (tab == tabs_.end()) {
        logError("UIMarketDisplay::EnterPage error");
        return false;
    }
    // The recharge dialog needs a page beneath it.
    if (page == MarketPage::Recharge && !currentPage_)
        showPage(tabs_.at(MarketPage::Draws));
    OnBtnMenuCallBack(tab->second);
    return true;
}

// Tapping the open tab keeps its page and just sets the toggle to Open again. While
// shopForCapacity is set the page is rebuilt instead, so that maxCard gets a fresh item shop even
// if that tab is already open.
void UIMarketDisplay::OnBtnMenuCallBack(MenuItem* tab) {
    const auto page = static_cast<MarketPage>(tab->tag());
    if (page == MarketPage::Recharge)
        UIMarketPay::open();
    else if (tab == currentTab_ && !game().shopForCapacity)
        currentTab_->setSelectedIndex(Open);
    else
        showPage(tabs_.at(page));
}

void UIMarketDisplay::showPage(MenuItemToggle* tab) {
    // The old tab is closed before the new one is opened. When a page is rebuilt both are the same
    // toggle, and the reverse order would leave it unlit.
    if (currentTab_)
        currentTab_->setSelectedIndex(Closed);
    currentTab_ = tab;
    tab->setSelectedIndex(Open);
    tabMarker_->setPosition(tab->position() - Point{tab->width() / 2, 0});

    // The old page is gone before the next is created, and currentPage_ is overwritten at once, so
    // it does not keep pointing to a removed page.
    if (currentPage_)
        currentPage_->removeFromParent();
    currentPage_ = add(createPage(static_cast<MarketPage>(tab->tag())));
}

void UIMarketDisplay::maxCard(MenuItem* button) {
    auto* market = findScreen<UIMarketDisplay>();
    if (isButton(button, BoxButton::First) && market) {
        // The flag must be set before EnterPage, because the tab callback reads it to decide on a
        // rebuild. With no market registered, the first button does nothing.
        game().shopForCapacity = true;
        market->EnterPage(MarketPage::ItemShop);
    } else if (isButton(button, BoxButton::Second)) {
        openSalePage();
    }
}

// Leaving goes through the menu bar's own callbacks, so without a registered bar the button has no
// effect. Any return page not named here leads to Home.
void UIMarketDisplay::OnBtnBack() {
    auto* bar = findScreen<menuControll>();
    if (!bar)
        return;
    switch (game().returnPage) {
        case eUIController::ActionBattles: return bar->menuActionCallBack();
        case eUIController::Arena: return bar->menuMatchCallBack();
        case eUIController::Campaign: return bar->menuDNFCallBack();
        default: return bar->menuHomePageCallBack();
    }
}

}  // namespace kvor

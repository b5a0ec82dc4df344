#pragma once

#include <map>

#include "core/Engine.h"
#include "core/ScreenKey.h"
#include "core/records/MarketRecords.h"

namespace engine {
class MenuItemToggle;
}

namespace kvor {

/// The frame of the market: its tabs and counters. It owns the page of the open tab.
class UIMarketDisplay : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Market;

    static Ref<UIMarketDisplay> create();
    bool init();

    /// The open page of the registered market when it is a `Page`, or else null.
    template <class Page>
    static Page* findPage() {
        return dynamic_cast<Page*>(findCurrentPage());
    }

    /// Does as a tap on the page's tab; false when there is none.
    bool EnterPage(MarketPage page);
    void setGoldDisplay(int gold);
    void setMoneyDisplay(int money);
    /// Answers the box for a full collection.
    static void maxCard(MenuItem* button);

    void onExit() override;

private:
    static Node* findCurrentPage();

    void buildFrame();
    void buildTabs();
    void buildCounters();
    void OnBtnMenuCallBack(MenuItem* tab);
    void showPage(MenuItemToggle* tab);
    void OnBtnBack();

    std::map<MarketPage, MenuItemToggle*> tabs_;
    MenuItemToggle* currentTab_ = nullptr;
    Node* currentPage_ = nullptr;
    Node* tabMarker_ = nullptr;
    Label* goldLabel_ = nullptr;
    Node* moneyIcon_ = nullptr;
    Label* moneyLabel_ = nullptr;
};

}  // namespace kvor

/*
 * Checks the player's gold or money against a price and, when it falls short, shows a box whose
 * buttons lead to a way of getting more. It also builds the box for a full collection, whose
 * buttons the caller handles, and opens card management at its sale page. The screens involved are
 * looked up at the moment of use, so each path copes with a missing bottom bar.
 */
#include "collection/market/Shortages.h"

#include "collection/manage/UICardManageDisplay.h"
#include "collection/market/UIMarketPay.h"
#include "collection/market/UIMarketPick.h"
#include "collection/market/UIQuickBuy.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "home/bars/menuControll.h"

namespace kvor {
namespace {

constexpr int kFullTitleText = 31008;
constexpr int kFullText = 31009;
constexpr int kExpandText = 31010;
constexpr int kSellText = 31011;

void notEnoughGold(MenuItem*) {
    UIMarketPay::open();
}

void notEnoughMoney(MenuItem* button) {
    auto* bar = findScreen<menuControll>();
    if (isButton(button, BoxButton::First) && bar) {
        UIMarketPick::closeIfOpen();
        bar->menuDNFCallBack();
    } else if (isButton(button, BoxButton::Second)) {
        UIQuickBuy::QuickBuy(Goods::Money, Payment::Gold);
    }
}

}  // namespace

// Having exactly the price is enough. Without a player the answer is false and no box appears.
bool checkFunds(Payment payment, int price) {
    const UserInfo* player = ownPlayer();
    if (!player)
        return false;
    if (payment == Payment::Gold && player->getGold() < price) {
        showShortage(EMessageShortage::Gold, notEnoughGold, ZOrder::MessageBox);
        return false;
    }
    if (payment == Payment::Money && player->getMoney() < price) {
        showShortage(EMessageShortage::Money, notEnoughMoney, ZOrder::MessageBox);
        return false;
    }
    return true;
}

void showCapacityBox(MenuCallback onButton, Ordinal z) {
    showMessageBox({.title = text(kFullTitleText),
                    .text = text(kFullText),
                    .buttons = {text(kExpandText), text(kSellText), text(Text::Cancel)},
                    .onButton = std::move(onButton)},
                   z);
}

bool openSalePage() {
    auto* bar = findScreen<menuControll>();
    if (!bar)
        return false;
    bar->menuCardManageCallback();
    if (auto* hub = findScreen<UICardManageDisplay>()) {
        // The hub opens the page that produceTab names, so the tab must be set before the call.
        hub->produceTab = ProduceTab::Sale;
        hub->menuProduceCallBack();
    }
    return true;
}

}  // namespace kvor

/*
 * Runs a purchase in two halves around a message box. `QuickBuy` stores the goods and the payment
 * in static members, checks the daily limit and shows the offer; the box's answer later reads the
 * same members, checks the funds and sends the order. A new call to `QuickBuy` replaces the stored
 * choice.
 */
#include "collection/market/UIQuickBuy.h"

#include "collection/market/Prices.h"
#include "collection/market/Shortages.h"
#include "core/GlobalData.h"
#include "core/widgets/CMessageBox.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kLimitReachedText = 31021;
constexpr int kLeftTodayText = 31023;
/// The goods' number is added to these.
constexpr int kNameTexts = 30499;
constexpr int kOfferTexts = 31023;

}  // namespace

std::string goodsName(Goods goods) {
    return text(kNameTexts + static_cast<int>(goods));
}

void UIQuickBuy::QuickBuy(Goods goodsId, Payment payment) {
    m_goodsID = goodsId;
    m_payment = payment;
    const TShopping* goods = findGoods(m_goodsID);
    if (goods && isMeetPrecondition(*goods))
        ShowInfo(*goods);
}

bool UIQuickBuy::isMeetPrecondition(const TShopping& goods) {
    // A limit of zero or less means that the goods may be bought without limit.
    if (goods.dailyLimit <= 0 || purchasesLeft(goods) > 0)
        return true;
    showMessageBox({.title = text(Text::NoticeTitle), .text = text(kLimitReachedText)}, ZOrder::MessageBox);
    return false;
}

void UIQuickBuy::ShowInfo(const TShopping& goods) {
    const MessageBoxSpec offer{.title = goodsName(goods.goodsId),
                               .text = "",
                               .buttons = {text(Text::Cancel), text(Text::Ok)},
                               .onButton = &UIQuickBuy::OnMessageBoxBuyConfirm};
    // The box's own text stays empty, because the offer is added as a node with the price and its
    // currency.
    showMessageBox(offer, ZOrder::MessageBox)->AddInfo(createBuyInfo(goods));
}

Ref<Node> UIQuickBuy::createBuyInfo(const TShopping& goods) {
    const std::string left = text(kLeftTodayText) + std::to_string(purchasesLeft(goods)) + text(kTimesText);
    // The remaining number is shown just for goods with a daily limit.
    return makeOfferInfo(text(kOfferTexts + static_cast<int>(goods.goodsId)), goodsPrice(goods, m_payment),
                         m_payment, goods.dailyLimit > 0 ? left : "");
}

void UIQuickBuy::OnMessageBoxBuyConfirm(MenuItem* button) {
    if (isButton(button, BoxButton::Second) && isMeetPostcondition())
        service().shop(static_cast<int>(m_goodsID), static_cast<int>(m_payment));
}

// Looks up the record again, since the box may have stayed open for long: the price checked is the
// present one, and goods that have left the table are not ordered.
bool UIQuickBuy::isMeetPostcondition() {
    const TShopping* goods = findGoods(m_goodsID);
    return goods && checkFunds(m_payment, goodsPrice(*goods, m_payment));
}

}  // namespace kvor

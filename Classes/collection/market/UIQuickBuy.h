#pragma once

#include "core/Engine.h"
#include "core/records/MarketRecords.h"

namespace kvor {

/// Buys item-shop goods from any screen, after a confirmation. It needs no object, so its boxes may be
/// answered after the screen that asked has gone.
class UIQuickBuy {
public:
    /// Goods that the server does not sell are not offered.
    static void QuickBuy(Goods goodsId, Payment payment);

private:
    static bool isMeetPrecondition(const TShopping& goods);
    static void ShowInfo(const TShopping& goods);
    static Ref<Node> createBuyInfo(const TShopping& goods);
    static void OnMessageBoxBuyConfirm(MenuItem* button);
    static bool isMeetPostcondition();

    static inline Goods m_goodsID = Goods::Energy;
    static inline Payment m_payment = Payment::Gold;
};

/// The name of the goods.
std::string goodsName(Goods goods);

}  // namespace kvor

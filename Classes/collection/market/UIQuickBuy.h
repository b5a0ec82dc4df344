#pragma once

#include "core/records/MarketRecords.h"

namespace kvor {

/// Buys item-shop goods from any screen, after a confirmation.
class UIQuickBuy {
public:
    static void QuickBuy(Goods goods, Payment payment);
};

}  // namespace kvor

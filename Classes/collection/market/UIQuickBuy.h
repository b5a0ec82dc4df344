#pragma once

#include "core/Engine.h"

namespace kvor {

/// Buys item-shop goods from any screen, after a confirmation.
class UIQuickBuy {
public:
    static void QuickBuy(int goodsId, int payment);
};

}  // namespace kvor

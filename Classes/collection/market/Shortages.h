#pragma once

#include "core/Engine.h"
#include "core/records/MarketRecords.h"

// What the market offers a player who lacks gold, money or room for cards.

namespace kvor {

/// Whether the own player has that much. If not, a box leads on to the recharge dialog for gold, and to
/// the campaign or a quick buy for money.
bool checkFunds(Payment payment, int price);

/// The box for a full collection. Its first button leads to the item shop, its second to the sale page.
void showCapacityBox(MenuCallback onButton, Ordinal z);

/// False when there is no bottom bar to open card management with.
bool openSalePage();

}  // namespace kvor

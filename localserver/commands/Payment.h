#pragma once

#include <string>

#include "localserver/game/Work.h"

namespace localserver {

/// Adds the recharge items to the market's description.
void describeRecharge(const Player& player, Time now, Message& market);

int monthlyCardDaysLeft(const Player& player, Time now);

/// Stands in for the publisher's payment service: credits an open order, once. No money moves.
bool completeOrder(Work& work, const std::string& orderId);

}  // namespace localserver

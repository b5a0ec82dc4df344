#pragma once

#include "core/SceneOrder.h"
#include "core/ScreenKey.h"
#include "engine/base/Ordinal.h"

// What must hold before a battle is asked for. A check that fails opens the box that offers a way out;
// card management and the market then lead back to `returnPage`.

namespace kvor {

/// The current team has a leader, and a unit or a fort.
bool checkTeam(eUIController returnPage, engine::Ordinal leaderBoxZ = ZOrder::MessageBox);
bool checkEnergy(int cost);

/// Offers to buy energy.
void showEnergyShortage(engine::Ordinal z = ZOrder::MessageBox);
/// Offers to buy room or to sell cards. The modes differ in when the collection counts as full.
void showCollectionFull(eUIController returnPage);

/// The gold that another reset of a day's attempts costs.
int attemptResetPrice(int resetsToday);

}  // namespace kvor

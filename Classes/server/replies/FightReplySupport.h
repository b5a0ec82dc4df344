#pragma once

#include <string>
#include <vector>

#include "battle/result/BattleRewards.h"
#include "core/ScreenKey.h"
#include "server/ServiceMessage.h"

// What the replies about missions, sweeps and action battles have in common.

namespace kvor {

/// Closes the spinner of a request for a battle, and tells whether the battle may start. A lack of energy
/// corrects the own energy and, while the mode's page is open, offers to buy more.
bool finishBattleRequest(const ServiceMessage& reply, ScreenKey page);

/// Closes the spinner of a battle's result, and tells whether the server took it. The box that reports a
/// refusal leads out of the battle.
bool finishResultRequest(const ServiceMessage& reply);

/// Takes the own energy from this key, if the reply has it.
void applyEnergy(const ServiceMessage& reply, const std::string& key);
/// Whether the reply holds all three values of a level-up.
bool hasLevelUp(const ServiceMessage& reply);
/// Gives the own player the reply's level, energy and maximum.
LevelChange applyLevelUp(const ServiceMessage& reply, const std::string& levelKey = "upLevel");

/// Enters won cards in the handbook's list; a first new leader asks for the tutorial's hint.
void noteCardsWon(const std::vector<std::string>& cardIds);

}  // namespace kvor

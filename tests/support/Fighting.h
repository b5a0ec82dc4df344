#pragma once

#include <cstddef>
#include <string>

#include "localserver/model/Player.h"

// Playing battles in a journey.

namespace support {

class Player;

/// A seed: a team that wins any early battle, whichever cards it plays first.
void giveStrongTeam(localserver::Player& me);

/// Opens the campaign and starts a mission that is in view there, whatever is said about the team.
void startMission(Player& player, const std::string& missionName);

/// Waits until the hand can be played from, which answers true, or until the result is shown.
bool awaitChoice(Player& player);
/// Drags a card of the open hand onto the field.
void playCard(Player& player, std::size_t index = 0);
/// Plays the first card of every hand until the result is shown.
void fightByDragging(Player& player);
/// Skips a battle against the computer to its result, even where the pause dialog would not allow it.
void finishQuickly(Player& player);
/// Ends the battle as it stands with this outcome, and waits for the result.
void decideBattle(Player& player, bool won);

/// Lets the result screen build itself up.
void awaitResult(Player& player);
/// Taps the result screen away.
void leaveResult(Player& player);

}  // namespace support

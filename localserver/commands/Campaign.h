#pragma once

#include "localserver/game/Work.h"

namespace localserver {

/// Adds the campaign's progress to a login reply.
void describeCampaign(const Player& player, Message& reply);

// What missions share with the other kinds of battle.

/// The stars that a win in so many rounds earns.
int starsFor(const Record& battle, int rounds);
/// The gold that one more reset of a day's attempts costs.
int resetPrice(int resetsToday);
/// Charges a battle's energy, from which the client counts its next point anew.
void spendEnergy(Request& request, int energy);
/// Grants experience and writes the energy and any level-up into the reply, the new level under `levelKey`.
void grantExp(Player& player, int exp, Message& reply, const std::string& levelKey);

}  // namespace localserver

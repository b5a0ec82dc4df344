#pragma once

#include "localserver/model/Player.h"

namespace localserver {

/// Counts a league match, pays its badges, and ends the ticket when it is used up.
void recordLeagueResult(Player& player, bool won);

}  // namespace localserver

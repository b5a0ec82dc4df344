#pragma once

#include "localserver/game/Work.h"

namespace localserver {

/// Counted from 1.
int placeOnLadder(Work& work, PlayerId player);

/// Fills a new database's ladder with computer players, so that one person can play the arena alone.
void seedRivals(Work& work);

}  // namespace localserver

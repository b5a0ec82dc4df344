#pragma once

#include "desktop/Options.h"

namespace desktop {

/// Plays the game in a window until it ends. Throws `std::exception` with a message for the player.
void play(const Options& options);

}  // namespace desktop

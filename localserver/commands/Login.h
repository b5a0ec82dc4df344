#pragma once

#include <string>

#include "localserver/game/Work.h"

namespace localserver {

/// Makes a new player with the starting cards of leader choice 1 or 2.
Player& enlist(Work& work, const std::string& account, const std::string& name, int leaderChoice);

}  // namespace localserver

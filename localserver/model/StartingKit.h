#pragma once

#include "localserver/model/Player.h"

namespace localserver {

/// What the tutorial's draw always gives.
inline constexpr CardId kGuidedDrawCard = 21007;

/// A new player without id or name, led by choice 1 or 2.
Player newRecruit(int leaderChoice, Time now);

}  // namespace localserver

#pragma once

#include "localserver/game/Work.h"

namespace localserver {

/// The players who are online, look for this kind of match and could start one, except the one asking.
std::vector<PlayerId> seekers(Request& request, Seeking kind);

/// Starts a match against a seeker, who is told at once. Returns the asking side's message under that name.
Message startMatch(Request& request, PlayerId opponent, const std::string& messageName);

}  // namespace localserver

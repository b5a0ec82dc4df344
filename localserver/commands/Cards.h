#pragma once

#include "localserver/game/Work.h"

namespace localserver {

/// Gives the client a card that no reply of its own makes it add.
void pushCard(Request& request, CardId card);

}  // namespace localserver

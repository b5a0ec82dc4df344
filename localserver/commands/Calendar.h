/*
 * Declares the check behind the login reply's LoginIsOver field.
 */
#pragma once

#include "localserver/model/Player.h"

namespace localserver {

bool hasLoginGiftsLeft(const Player& player);

}  // namespace localserver

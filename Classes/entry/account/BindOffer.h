#pragma once

#include "core/Engine.h"

namespace kvor {

/// Asks a quick-start player to bind an account. The first button says yes; the second has the given caption.
void showBindOffer(const std::string& declineCaption, MenuCallback onButton);
void showBindForm();

}  // namespace kvor

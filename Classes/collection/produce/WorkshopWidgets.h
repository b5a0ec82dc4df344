#pragma once

#include <string>

#include "core/Engine.h"

// What the upgrade, sale, composition and copy pages have in common.

namespace kvor {

class TopBarInfo;

inline constexpr auto kPricePanel = "1d015.png";
inline constexpr float kPriceSize = 30;

/// Hangs the money and fragment bar from the top of the page.
TopBarInfo* addTopBar(Node& page);

/// A button of one picture, which swells when pressed.
Ref<MenuItem> makeSwellingButton(const std::string& picture, MenuCallback callback);
void setSwellingPicture(MenuItem& button, const std::string& picture);

/// Lets a glow run around the button, or takes it away.
void setParticleState(MenuItem& button, bool glowing);

/// Red when the player has less than is needed.
Color affordabilityColor(int available, int needed);

/// The box that offers to sell cards for the fragments that are lacking.
void showFragmentShortage(MenuCallback onButton, Ordinal z);

}  // namespace kvor

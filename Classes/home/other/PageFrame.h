#pragma once

#include "core/Engine.h"
#include "core/widgets/Buttons.h"

namespace kvor {

inline constexpr ButtonArt kPageBackButton{"6b003_1.png", "6b003_2.png"};

/// Gives the other page, or a screen laid over it, the backdrop and the column on the right.
void addPageFrame(Node& page, Ordinal backdropZ);

/// Where the buttons of that column go, counted from the top.
Point sideButtonPosition(int index);

}  // namespace kvor

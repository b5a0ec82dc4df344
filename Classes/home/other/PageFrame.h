#pragma once

#include "core/Engine.h"
#include "core/widgets/Buttons.h"

namespace kvor {

inline constexpr ButtonArt kPageBackButton{"6b003_1.png", "6b003_2.png"};
inline constexpr Color kPageTitleColor{81, 237, 231};

/// Gives the other page, or a screen laid over it, the backdrop and the column on the right.
void addPageFrame(Node& page, Ordinal backdropZ);

/// Gives a page the bar along its top, with the title on a plate. They lie at z-orders -1 to 2.
void addPageHeader(Node& page, Ordinal title, Color titleColor = kPageTitleColor);

/// Gives a row of a page's list its plate, which is darkened unless `lit`, and returns the plate's size.
Size addRowPlate(Node& row, bool lit);

/// Where the buttons of that column go, counted from the top.
Point sideButtonPosition(int index);
/// The glowing arrow that stands at the left edge of the column's open tab.
Ref<Sprite> makeTabMarker();

}  // namespace kvor

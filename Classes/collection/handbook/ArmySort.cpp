/*
 * Places the inherited row of star or country choices at a point that is a share of the window's
 * size, less 50 points.
 */
#include "collection/handbook/ArmySort.h"

#include "core/SceneOrder.h"

namespace kvor {

Ref<ArmySort> ArmySort::create() {
    return make<ArmySort>();
}

ArmySort::ArmySort() : FilterPopup(TouchPriority::PopupMenu) {}

void ArmySort::initWithScreeningType(const Callback<int>& onChoice, ScreeningType type) {
    if (type == ScreeningType::Star || type == ScreeningType::Country)
        addRow(type, winSize().at(0.425f, 0.75f) - Point{50, 0}, onChoice);
}

}  // namespace kvor

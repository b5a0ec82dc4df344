#pragma once

#include "collection/filter/FilterPopup.h"

namespace kvor {

/// The star or country choices of the handbook.
class ArmySort : public FilterPopup {
public:
    static Ref<ArmySort> create();
    ArmySort();

    /// Other types than star and country add nothing.
    void initWithScreeningType(const Callback<int>& onChoice, ScreeningType type);
};

}  // namespace kvor

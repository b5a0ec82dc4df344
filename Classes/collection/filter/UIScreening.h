#pragma once

#include "collection/filter/FilterPopup.h"

namespace kvor {

/// The star, country or sort choices of the lists of owned cards.
class UIScreening : public FilterPopup {
public:
    static Ref<UIScreening> create();
    UIScreening();

    void initWithScreeningType(const Callback<int>& onChoice, ScreeningType type);

private:
    void addSortGrid(float y, const Callback<int>& onChoice);
};

}  // namespace kvor

#pragma once

#include <map>

#include "collection/filter/CardFilter.h"
#include "core/Engine.h"

namespace kvor {

/// The five kind tabs and the buttons that open the filter popups. It shows choices and keeps none.
class FilterBar : public Menu {
public:
    struct Places {
        Point firstTab;
        float tabSpacing;
        Point starButton;
        float buttonSpacing;
        bool sortButton;
    };

    /// `onKindChosen` receives a `ScreeningMenuTag`.
    FilterBar(const Places& places, Callback<int> onKindChosen, Callback<ScreeningType> onButton);

    void showChoice(int choice);

private:
    std::vector<MenuItem*> kindTabs_;
    std::map<ScreeningType, MenuItem*> buttons_;
};

}  // namespace kvor

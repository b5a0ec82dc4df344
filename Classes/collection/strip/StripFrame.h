#pragma once

#include "collection/filter/CardFilter.h"
#include "core/Engine.h"

namespace kvor {

class FilterBar;

/// What stands around a card strip: an arrow rail at each end and the shared filters above it.
class StripFrame : public Node {
public:
    /// `onChoice` receives a `ScreeningMenuTag` from a tab or a popup, and stores it with `makeChoice`.
    /// `onPopup` hears that one has opened.
    StripFrame(Callback<int> onChoice, Ordinal popupZ, Callback<ScreeningType> onPopup = {});

    void showCurrentChoices();
    /// The y of the rails' upper ends.
    float railTop() const { return railTop_; }

private:
    /// Gives the y of the bar.
    float buildRailsAndBar();
    void openPopup(ScreeningType type);

    Callback<int> onChoice_;
    Callback<ScreeningType> onPopup_;
    int popupZ_;
    FilterBar* filters_ = nullptr;
    float railTop_ = 0;
};

}  // namespace kvor

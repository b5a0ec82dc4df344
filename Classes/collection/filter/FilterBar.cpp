/*
 * Builds a menu of five kind tabs and a row of filter buttons, and redraws them when a choice
 * changes. Taps go straight to the two callbacks, so the owner keeps the choice and calls
 * showChoice when the pictures have to follow. showChoice works out the filter from the choice
 * itself, then disables the matching tab or gives the matching button a new picture.
 */
#include "collection/filter/FilterBar.h"

#include "core/widgets/Buttons.h"

namespace kvor {
namespace {

constexpr int kKindTabs = 5;

std::string buttonPicture(ScreeningType type, int option) {
    switch (type) {
        case ScreeningType::Star: return format("1d008_%d.png", option);
        case ScreeningType::Country: return format("1d009_%d.png", option);
        default: return format("1d010_%d.png", option);
    }
}

}  // namespace

FilterBar::FilterBar(const Places& places, Callback<int> onKindChosen, Callback<ScreeningType> onButton) {
    for (int kind = 0; kind < kKindTabs; ++kind) {
        const std::string normal = format("1d007_%da.png", kind + 1);
        const std::string lit = format("1d007_%db.png", kind + 1);
        const auto tab = makeButton({normal.c_str(), lit.c_str(), lit.c_str()},
                                    {this, [onKindChosen, kind] { onKindChosen(kind); }});
        kindTabs_.push_back(add(tab, {.at = places.firstTab + Point{places.tabSpacing, 0} * kind, .tag = kind}));
    }
    showChoice(ScreeningMenuTag::AllKinds);

    Point at = places.starButton;
    for (const ScreeningType type : {ScreeningType::Star, ScreeningType::Country, ScreeningType::Sort}) {
        // Sort comes last in the list, so leaving the loop here drops no other button.
        if (type == ScreeningType::Sort && !places.sortButton)
            break;
        buttons_[type] =
            add(makeSinkingButton(buttonPicture(type, 0), {this, [onButton, type] { onButton(type); }}),
                {.at = at, .tag = type});
        at.x += places.buttonSpacing;
    }
}

void FilterBar::showChoice(int choice) {
    const ScreeningType type = screeningTypeOf(choice);
    if (type == ScreeningType::Kind) {
        for (MenuItem* tab : kindTabs_)
            tab->setEnabled(tab->tag() != choice);
    } else if (const auto button = buttons_.find(type); button != buttons_.end()) {
        // The distance from the neutral choice numbers the picture; the neutral choice gives 0,
        // the picture the constructor starts with. A type without a button, such as an omitted
        // Sort, changes nothing.
        setSinkingPicture(*button->second, buttonPicture(type, choice - neutralChoice(type)));
    }
}

}  // namespace kvor

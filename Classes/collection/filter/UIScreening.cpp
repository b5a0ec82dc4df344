/*
 * Fills the popup with one row for stars or countries, or with a grid of sort orders for other
 * types. The caller must run initWithScreeningType after create, as the constructor adds no
 * choices.
 */
#include "collection/filter/UIScreening.h"

#include "core/SceneOrder.h"

namespace kvor {
namespace {

constexpr float kRowHeightShare = 0.6f;
constexpr float kRowX = 358;
constexpr float kGridX = 622;
constexpr int kGridRows = 2;
constexpr int kGridColumns = 3;
constexpr auto kUnsortedPicture = "1d016_3a.png";

}  // namespace

Ref<UIScreening> UIScreening::create() {
    return make<UIScreening>();
}

UIScreening::UIScreening() : FilterPopup(TouchPriority::Menu) {}

void UIScreening::initWithScreeningType(const Callback<int>& onChoice, ScreeningType type) {
    const float y = winSize().height * kRowHeightShare;
    if (type == ScreeningType::Star || type == ScreeningType::Country)
        addRow(type, {kRowX, y}, onChoice);
    else
        addSortGrid(y, onChoice);
}

void UIScreening::addSortGrid(float y, const Callback<int>& onChoice) {
    int choice = ScreeningMenuTag::MostAttack;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            // Tags count on row by row, so the sort tags must follow the order of the pictures:
            // row 1, column 2 is MostAttack + 5 with picture 1d016_23a.png.
            addChoice(choice++, format("1d016_%d%da.png", row + 1, column + 1),
                      Point{kGridX, y} + Point{column, row} * kSpacing, onChoice);
        }
    }
    // Unsorted stands one column left of the grid, halfway between its two rows.
    addChoice(ScreeningMenuTag::Unsorted, kUnsortedPicture, {kGridX - kSpacing, y + kSpacing / 2}, onChoice);
}

}  // namespace kvor

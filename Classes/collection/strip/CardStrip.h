#pragma once

#include "collection/filter/CardFilter.h"
#include "core/Engine.h"
#include "engine/widgets/TableView.h"

namespace kvor {

/// The row of cards at the foot of the card pages; its page hands it the touches.
///
/// It shows the player's own card nodes and builds their faces one at a time. A card that has scrolled out
/// of view or left the list is hidden again, unless another node has adopted it.
class CardStrip : public Node, private TableSource {
public:
    static constexpr float kCardScale = 0.37f;

    enum class CountStyle { Badge, Plain };

    /// The text stands in for an empty list.
    explicit CardStrip(const std::string& emptyText, CountStyle countStyle = CountStyle::Badge);

    /// The last stack is shown leftmost. The scroll position stays.
    void setStacks(std::vector<CardStack> stacks);
    const std::vector<CardStack>& stacks() const { return stacks_; }
    TableView& table() const { return *table_; }
    /// The card shown at this point of the window, or null.
    card* cardAt(Point world) const;

    /// Shows one copy less of a card that is being dragged; false when it is out of view.
    bool lift(card& lifted);
    void putBack();

    void onExit() override;

private:
    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;

    const CardStack* stackOfCell(int index) const;
    void showCount(TableCell& cell, const CardStack& stack) const;
    void showCounts();
    void loadingCardUpadte();
    void releaseCardsOutOfView();

    CountStyle countStyle_;
    TableView* table_ = nullptr;
    Label* emptyLabel_ = nullptr;
    std::vector<CardStack> stacks_;
    CardArray placed_;  ///< Put into cells and not released yet.
    Weak<card> lifted_;
};

/// Hides a card that a page has shown, and takes it off its parent.
void putAway(card& shown);

}  // namespace kvor

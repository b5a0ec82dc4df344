/*
 * Shows a header that opens a list of addresses when touched. Opening reloads the table, which
 * asks this object for its rows, and touching a row closes the list and writes its address to
 * `game().gameServerHost`.
 */
#include "core/debug/ComboBox.h"

#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr const char* kBackground = "layer2.png";
constexpr float kPanelHeight = 300;
constexpr float kRowHeight = 60;
constexpr int kAddressTag = 10;

}  // namespace

ComboBox::ComboBox(std::vector<std::string> addresses) : addresses_(std::move(addresses)) {
    const Point centre{winSize().width / 2, 300};
    header_ = add(Sprite::create(kBackground), {.at = centre});
    header_->setScaleY(0.4f);
    choice_ = add(Label::create("1", 20), {.at = centre});

    const Size size{header_->width(), kPanelHeight};
    // Half the panel's height is added so that its lower edge meets the header's centre: 300 + 150
    // = 450.
    panel_ = add(NineSlice::create(kBackground, {}, size), {.at = centre + Point{0, kPanelHeight / 2}});
    panel_->setVisible(false);
    table_ = panel_->add(TableView::create(this, size, Direction::Vertical));
    listenToTouches(TouchPriority::Menu, Swallow::Yes);
}

bool ComboBox::ccTouchBegan(const Touch& touch) {
    // While the list is open the header claims no touches, which leaves them to the rows.
    if (panel_->isVisible() || !header_->containsWorldPoint(touch.location))
        return false;
    table_->reloadData();
    panel_->setVisible(true);
    return true;
}

int ComboBox::numberOfCellsInTableView(TableView& /*table*/) {
    // An empty list still reports one row, so the row callbacks must check `addresses_` before
    // indexing it.
    return std::max(static_cast<int>(addresses_.size()), 1);
}

Size ComboBox::cellSizeForTable(TableView& /*table*/) {
    return {header_->width(), kRowHeight};
}

Ref<TableCell> ComboBox::tableCellAtIndex(TableView& table, int index) {
    auto cell = table.emptyCell();
    if (!addresses_.empty())
        cell->add(Label::create(addresses_[index], 30),
                  {.at = cellSizeForTable(table).centre(), .tag = kAddressTag});
    return cell;
}

void ComboBox::tableCellTouched(TableCell& cell, Point /*inCell*/) {
    if (!panel_->isVisible() || addresses_.empty())
        return;
    panel_->setVisible(false);
    game().gameServerHost = addresses_[cell.index()];
    choice_->setText(game().gameServerHost);
    chosen_ = true;
}

}  // namespace kvor

/*
 * Shows the mails of the global list as a table and asks the server for the one that is touched.
 * No copy is kept: rows are looked up in `mailList` whenever the table asks, so a change shows
 * once SetLayerVisible(true) reloads the table. The back button makes the page underneath visible
 * again before this layer goes.
 */
#include "home/social/UIEmail.h"

#include "core/GlobalData.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/other/PageFrame.h"
#include "home/other/UIother.h"
#include "home/social/Mail.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr Size kListSize{845, 475};
constexpr Size kRowSize{845, 125};
constexpr int kListZ = 200;
constexpr float kTitleWidth = 545;

constexpr Color kTitleColor{82, 198, 156};
constexpr Color kGoldText{217, 182, 20};
constexpr Color kClaimedColor{150, 150, 150};

/// Null when a newer list has replaced the one on screen.
const TMailList* mailAt(int index) {
    const std::vector<TMailList>& mails = game().mailList;
    return index < std::ssize(mails) ? &mails[static_cast<std::size_t>(index)] : nullptr;
}

// One flag, `isNew`, decides the plate, the colour of the attachment line and the extra picture,
// so a mail that has been read changes in all three at the next reload.
void fillRow(Node& row, const TMailList& mail) {
    const auto addText = [&row](const std::string& content, float fontSize, Color color, Point at) {
        return row.add(Label::create(content, fontSize), {.at = at, .anchor = Anchor::BottomLeft, .color = color});
    };
    addRowPlate(row, mail.isNew);
    addText(mail.date, 30, kPageTitleColor, {70, 70});
    addText(mail.title, 26, kTitleColor, {70, 30})->setMaxWidth(kTitleWidth);
    addText(mail.daysLeft, 30, kGoldText, {630, 45});
    addText(describeAttachments(mail), 20, mail.isNew ? kGoldText : kClaimedColor, {300, 5});
    if (mail.isNew)
        row.add(Sprite::create("6c001.png"), {.at = {40, 85}});
}

}  // namespace

Ref<UIEmail> UIEmail::create() {
    return makeInitialised<UIEmail>();
}

bool UIEmail::init() {
    addMailFrame(*this, {this, &UIEmail::OnBtnBack});
    table_ = add(TableView::create(this, kListSize, Direction::Vertical, FillOrder::TopDown),
                 {.at = {game().edgeOffset + 10, 110}, .z = kListZ});
    return true;
}

// Goes through all children, so hide the list before the opened mail is added, or that mail would
// be hidden too.
void UIEmail::SetLayerVisible(bool visible) {
    table_->setTouchEnabled(visible);
    for (Node* child : children())
        child->setVisible(visible);
    // The list may have lost a mail or had one marked as read in the meantime, so the rows are
    // built anew.
    if (visible) {
        table_->reloadData();
        table_->scrollToStart();
    }
}

int UIEmail::numberOfCellsInTableView(TableView& /*table*/) {
    // An empty mailbox shows one empty row.
    return std::max(static_cast<int>(game().mailList.size()), 1);
}

Size UIEmail::cellSizeForTable(TableView& /*table*/) {
    return kRowSize;
}

Ref<TableCell> UIEmail::tableCellAtIndex(TableView& table, int index) {
    auto cell = table.emptyCell();
    if (const TMailList* mail = mailAt(index))
        fillRow(*cell, *mail);
    return cell;
}

void UIEmail::tableCellTouched(TableCell& cell, Point /*inCell*/) {
    // A touch on the blank row of an empty mailbox finds no mail and sends nothing.
    if (const TMailList* mail = mailAt(cell.index())) {
        service().getMail(mail->id);
        UIWaitingWindow::CreateWaitingWindow();
    }
}

void UIEmail::OnBtnBack() {
    if (auto* page = dynamic_cast<UIother*>(parent()))
        page->SetLayerVisible(true);
    // Comes last, since parent() is needed above and the removal may destroy this layer.
    removeFromParent();
}

}  // namespace kvor

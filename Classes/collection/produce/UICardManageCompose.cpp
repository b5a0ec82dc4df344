/*
 * Fills a scrolling grid, four entries to a row, from `game().composeCards` and puts a help panel
 * beside it. Entering the page opens the waiting window and asks the server for the fragments;
 * `ComposeOK` then reloads the grid from the list and decides whether the empty notice shows. A
 * tap on a picture opens that card's details, while the button under it passes the entry on to
 * `OnCompose`. Leaving the page shows the hub's user cards again.
 */
#include "collection/produce/UICardManageCompose.h"

#include "collection/detail/CardDetail.h"
#include "collection/manage/UICardManageDisplay.h"
#include "collection/produce/CardFragment.h"
#include "collection/produce/Composition.h"
#include "collection/produce/WorkshopWidgets.h"
#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/unlock/UnLockLeader.h"
#include "server/Service.h"

namespace kvor {
namespace {

enum class ComposeText { Help = 20266, HelpTitle = 20272, Compose = 20273, Held = 20280, NoFragments = 20285 };

constexpr auto kHelpPanel = "artresource/UI/Tips2.png";
constexpr Rect kHelpArea{0, 116, 130, 210};
constexpr float kHelpFontSize = 18;
constexpr float kHelpTitleDrop = 13;
// Starts 27 below the panel's bottom edge and ends at y 178 (-27 + 205), which leaves room for the
// title at y 197 (210 - 13).
constexpr Rect kHelpTextArea{10, -27, 125, 205};

constexpr Rect kGridArea{163, 94, 688, 545};
constexpr int kColumns = 4;
constexpr float kRowHeight = 280;
// With the spacing below, the pictures of a row stand at x 75, 245, 415 and 585.
constexpr Point kFirstPicture{75, 60};
constexpr float kColumnSpacing = 170;
constexpr float kPictureScale = 0.5f;
constexpr auto kCountPlate = "1d014.png";
constexpr Point kPlateFromPicture{0, 99};
constexpr Point kCountFromPicture{0, 70};
constexpr Point kButtonFromPicture{0, -8};
constexpr Size kButtonSize{125, 50};
constexpr float kEntryFontSize = 26;

constexpr Point kEmptyTextFromCentre{0, 60};
constexpr float kEmptyTextSize = 36;

// `at` is the bottom centre of the picture, and the other parts are offset from it. An entry
// without a picture leaves its place blank and the rest of the row where it is.
void addEntry(TableCell& row, Menu& menu, const TCompose& entry, Point at) {
    const auto picture = CardFragment::create(entry.cardId);
    if (!picture)
        return;
    row.add(picture, {.at = at, .anchor = Anchor::Bottom, .scale = kPictureScale});
    NineSlice* plate = row.add(NineSlice::create(kCountPlate), {.at = at + kPlateFromPicture});
    // Follows the picture's width as scaled, since `width()` is multiplied by the scale here, but
    // keeps the plate's own height.
    plate->setContentSize({picture->width() * kPictureScale, plate->height()});

    const int needed = fragmentsToCompose(entry.cardId);
    const std::string count = format("%s:%d/%d", text(ComposeText::Held).c_str(), entry.fragments, needed);
    row.add(GetRichText(count, kEntryFontSize, affordabilityColor(entry.fragments, needed)),
            {.at = at + kCountFromPicture, .anchor = Anchor::Centre, .z = 1});

    // The entry is captured by value, so the button still holds valid data if `composeCards` is
    // replaced while the row exists.
    const auto button =
        makeStretchedButton(kSecondaryButton, kButtonSize, {nullptr, [entry] { OnCompose(entry); }});
    addCaption(*button, {text(ComposeText::Compose), kEntryFontSize});
    menu.add(button, {.at = at + kButtonFromPicture});
}

}  // namespace

Ref<UICardManageCompose> UICardManageCompose::create() {
    return makeInitialised<UICardManageCompose>();
}

bool UICardManageCompose::init() {
    if (!ownPlayer())
        return false;
    game().ResetAllSort();
    buildHelp();
    grid_ = add(TableView::create(this, kGridArea.size, Direction::Vertical, FillOrder::TopDown),
                {.at = kGridArea.origin + Point{game().edgeOffset, 0}, .z = -1});
    emptyLabel_ = add(Label::create(multilineText(ComposeText::NoFragments), kEmptyTextSize),
                      {.at = winSize().centre() + kEmptyTextFromCentre});
    // Hidden until `ComposeOK` has looked at the list, so the notice doesn't claim that there are
    // no fragments while the request is running.
    emptyLabel_->setVisible(false);
    addTopBar(*this);
    return true;
}

void UICardManageCompose::buildHelp() {
    Node* panel = add(NineSlice::create(kHelpPanel, {}, kHelpArea.size),
                      {.at = kHelpArea.origin + Point{game().edgeOffset, 0}, .anchor = Anchor::BottomLeft});
    panel->add(Label::create(text(ComposeText::HelpTitle), kHelpFontSize),
               {.at = kHelpArea.size.at(0.5f, 1) - Point{0, kHelpTitleDrop}});
    panel->add(Label::create(multilineText(ComposeText::Help), kHelpFontSize, {kHelpTextArea.size, Align::Left}),
               {.at = kHelpTextArea.origin, .anchor = Anchor::BottomLeft});
}

void UICardManageCompose::ComposeOK(int newCardId) {
    emptyLabel_->setVisible(game().composeCards.empty());
    grid_->reloadData();
    grid_->scrollToStart();
    if (newCardId == 0)
        return;
    const auto reveal = UnLockLeader::create();
    reveal->InitCardID(newCardId);
    // Goes on the running scene, not on this page, so the reveal isn't a child of the page.
    runningScene().addChild(reveal, ZOrder::Dialog);
}

int UICardManageCompose::numberOfCellsInTableView(TableView& /*table*/) {
    // Rounds up so that a part-filled row counts: 9 entries give (9 + 3) / 4 = 3 rows, 8 give 2
    // and none give 0.
    return (static_cast<int>(game().composeCards.size()) + kColumns - 1) / kColumns;
}

Size UICardManageCompose::cellSizeForTable(TableView& /*table*/) {
    return {kGridArea.size.width, kRowHeight};
}

Ref<TableCell> UICardManageCompose::tableCellAtIndex(TableView& table, int index) {
    Ref<TableCell> row = table.emptyCell();
    Menu* menu = row->add(Menu::create(), {.z = 1});
    const std::vector<TCompose>& entries = game().composeCards;
    const int first = index * kColumns;
    // The second condition ends the last row early: with 9 entries, row 2 starts at entry 8 and
    // holds just that one.
    for (int column = 0; column < kColumns && first + column < std::ssize(entries); ++column)
        addEntry(*row, *menu, entries[first + column], kFirstPicture + Point{kColumnSpacing * column, 0});
    return row;
}

void UICardManageCompose::tableCellTouched(TableCell& cell, Point inCell) {
    // A picture's bounding box is in the cell's coordinates, as is `inCell`, so the two compare
    // directly. The cast passes over plates, counts and the menu.
    for (const auto& child : cell.children()) {
        const auto* picture = dynamic_cast<CardFragment*>(child.get());
        if (picture && picture->boundingBox().contains(inCell))
            return CardDetail::open(picture->getCardID(), cell.toWorldSpace(inCell));
    }
}

void UICardManageCompose::onEnter() {
    Layer::onEnter();
    UIWaitingWindow::CreateWaitingWindow();
    service().getFragment();
}

void UICardManageCompose::onExit() {
    if (auto* hub = findScreen<UICardManageDisplay>())
        hub->setUserCardsVisible(true);
    Layer::onExit();
}

}  // namespace kvor

/*
 * Shows the arena ranking as a striped table, with the player's own standing on the left. init
 * copies the global ranking first, and the table then draws its rows from that copy, so a newer
 * ranking does not disturb an open list. The back button leads either to the page that holds the
 * list or to the arena, depending on `arenaReturnPage`, which is reset whenever the list leaves
 * the screen.
 */
#include "home/social/UIRankingList.h"

#include "core/GlobalData.h"
#include "core/Screens.h"
#include "core/player/UserInfo.h"
#include "engine/text/BitmapLabel.h"
#include "home/LobbyTexts.h"
#include "home/bars/LeaderPortrait.h"
#include "home/other/PageFrame.h"
#include "home/other/UIother.h"
#include "modes/arena/UIPKDisplay.h"

namespace kvor {
namespace {

constexpr int kTitleText = 30204;
constexpr int kFirstColumnText = 30205;
constexpr int kGloryCaptionText = 30032;
constexpr int kPlaceCaptionText = 30033;

constexpr int kNoReturnToArena = -1;
constexpr int kMedals = 3;
constexpr Color kTitleColor{81, 236, 230};
constexpr Color kNameColor{42, 146, 212};
constexpr Color kOwnRowColor{255, 180, 75};

constexpr float kTableX = 220;
constexpr Size kTableSize{600, 400};
constexpr Size kRowSize{600, 37};
constexpr float kRowMiddle = 18;
constexpr float kCellWidth = 110;
constexpr float kPlaceX = 39;
constexpr float kNameX = 165;
constexpr float kRankX = 294;
constexpr float kPointsX = 392;
constexpr float kTrendX = 511;

/// Keeps the portrait on the screen, between the title and the name.
constexpr Point kPortraitAnchor{0.26f, 0.22f};
constexpr float kOwnValueWidth = 98;
constexpr float kOwnNameWidth = 175;

enum class Z { Backdrop = -10, Menu = 1 };

Point inWindow(float x, float y) {
    return {x + game().edgeOffset, y};
}

/// A point at fractions of the framed window, shifted like the rest of the page.
Point atShare(float across, float up) {
    // With a framed width of 1000 and an edge offset of 20, a share of 0.03 across gives x = 50.
    return {game().framedWidth() * across + game().edgeOffset, winSize().height * up};
}

/// A strip made of a picture and its mirror image.
void addMirrored(Node& parent, const char* picture, Point corner) {
    const Sprite* left = parent.add(Sprite::create(picture), {.at = corner, .anchor = Anchor::BottomLeft});
    // The picture is only the left half. Its mirror image starts where it ends, so the strip is
    // twice as wide as the picture.
    parent.add(Sprite::create(picture), {.at = corner + Point{left->width(), 0}, .anchor = Anchor::BottomLeft})
        ->setFlipX(true);
}

// Only the sign counts: 5 gives 6a007_1.png, -2 gives 6a007_3.png.
const char* trendPicture(int trend) {
    if (trend == 0)
        return "6a007_2.png";
    return trend > 0 ? "6a007_1.png" : "6a007_3.png";
}

void fillRow(Node& cell, const TRankingList& row) {
    const UserInfo* player = ownPlayer();
    // Name and place must both agree. If the list has the player at 7 while `rankNum` still says
    // 8, the row stays white.
    const bool own = player && row.name == player->key && row.place == player->rankNum;
    const Color color = own ? kOwnRowColor : Colors::White;
    const auto addText = [&](const std::string& content, float x) {
        Label* label = cell.add(Label::create(content, 20), {.at = {x, kRowMiddle}, .color = color});
        label->setMaxWidth(kCellWidth);
        return label;
    };

    cell.add(BitmapLabel::create(std::to_string(row.place), "fonts/futura-48.fnt"),
             {.at = {kPlaceX, kRowMiddle}, .scale = 0.5f, .color = color});
    const Label* name = addText(row.name, kNameX);
    // Placed from the name's bounding box after its width has been limited, so the medal stands 20
    // points clear of the text however long the name is.
    if (row.place <= kMedals)
        cell.add(Sprite::create(format("artresource/UI/top_%d.png", row.place)),
                 {.at = {name->boundingBox().minX() - 20, kRowMiddle}});
    addText(row.rankName, kRankX);
    addText(std::to_string(row.points), kPointsX);
    cell.add(Sprite::create(trendPicture(row.trend)), {.at = {kTrendX, kRowMiddle}});
}

}  // namespace

Ref<UIRankingList> UIRankingList::create() {
    return makeInitialised<UIRankingList>();
}

bool UIRankingList::init() {
    const UserInfo* player = ownPlayer();
    // The panel on the left needs the player's data, so without a player nothing is built.
    if (!player)
        return false;
    // Has to be filled before buildTable, since the table asks this object for its rows.
    rows_ = game().rankingList;
    buildFrame();
    buildTable();
    buildOwnPanel(*player);
    return true;
}

void UIRankingList::buildFrame() {
    addPageFrame(*this, Z::Backdrop);
    addPageHeader(*this, kTitleText, kTitleColor);
    add(Menu::create(), {.z = Z::Menu})
        ->add(makeButton(kPageBackButton, {this, &UIRankingList::OnBtnBack}), {.at = sideButtonPosition(0)});
}

void UIRankingList::buildTable() {
    add(NineSlice::create("artresource/UI/3c004_1.png", {}, {614, 453}),
        {.at = inWindow(215, 120), .anchor = Anchor::BottomLeft});
    const Point header = inWindow(kTableX, 531);
    addMirrored(*this, "6a008_1.png", header);
    // The titles are five consecutive texts, 30205 to 30209, in the order of the columns. A new
    // column needs its text at the matching place in that sequence.
    int title = kFirstColumnText;
    // The same x values place the cells of a row, and the header starts at the table's own x, so
    // titles and cells line up. The first column is at 220 + 39 = 259, before the edge offset.
    for (const float x : {kPlaceX, kNameX, kRankX, kPointsX, kTrendX})
        add(Label::create(text(title++), 26), {.at = header + Point{x, 19}});
    add(TableView::create(this, kTableSize, Direction::Vertical, FillOrder::TopDown),
        {.at = inWindow(kTableX, 130)});
}

void UIRankingList::buildOwnPanel(const UserInfo& player) {
    add(makeLeaderPortrait(player), {.at = atShare(0.065f, 0.6f), .anchor = kPortraitAnchor, .scale = 0.58f});
    add(Label::create(me, 26), {.at = atShare(0.03f, 0.47f), .anchor = Anchor::BottomLeft, .color = kNameColor})
        ->setMaxWidth(kOwnNameWidth);

    // Caption and value start at 3% and 10% of the framed width. At a width of 1000 that is 30 and
    // 100, so a value limited to 98 points ends at 198, short of the table's panel at 215.
    const auto addLine = [this](Ordinal caption, const std::string& value, float up) {
        add(Label::create(text(caption), 22), {.at = atShare(0.03f, up), .anchor = Anchor::Left});
        add(Label::create(value, 22), {.at = atShare(0.1f, up), .anchor = Anchor::Left})
            ->setMaxWidth(kOwnValueWidth);
    };
    addLine(LobbyText::RankCaption, player.rankName, 0.44f);
    addLine(kGloryCaptionText, std::to_string(player.glory), 0.4f);
    // A place of zero or less means that the player has none, and a text stands in for the number.
    addLine(kPlaceCaptionText, player.rankNum > 0 ? std::to_string(player.rankNum) : text(LobbyText::Unranked),
            0.36f);
}

// An empty ranking still shows one row, which stays blank.
int UIRankingList::numberOfCellsInTableView(TableView& /*table*/) {
    return std::max(static_cast<int>(rows_.size()), 1);
}

Size UIRankingList::cellSizeForTable(TableView& /*table*/) {
    return kRowSize;
}

Ref<TableCell> UIRankingList::tableCellAtIndex(TableView& table, int index) {
    auto cell = table.emptyCell();
    // The blank row has index 0, which would be out of range in the empty vector below.
    if (rows_.empty())
        return cell;
    // Rows 0, 2, 4 take the first picture and rows 1, 3, 5 the second, which makes the stripes.
    addMirrored(*cell, index % 2 == 0 ? "6a008_2.png" : "6a008_3.png", {});
    fillRow(*cell, rows_[static_cast<std::size_t>(index)]);
    return cell;
}

void UIRankingList::OnBtnBack() {
    auto* page = dynamic_cast<UIother*>(parent());
    // Both ways back need the page that holds this list. Under another parent the button does
    // nothing.
    if (!page)
        return;
    // No arena page is waiting, so the list just uncovers the page beneath it and goes.
    if (game().arenaReturnPage == kNoReturnToArena) {
        page->SetLayerVisible(true);
        removeFromParent();
        return;
    }
    game().rankListRequested = false;
    // The arena is built while the page to return to is still known; this list forgets it as it leaves.
    showScreen(UIPKDisplay::create());
    // This list is a child of that page and goes with it, so nothing after this line may use its
    // members.
    closeScreen<UIother>();
    setCurrentPage(eUIController::Arena);
}

// Runs on both ways out, so the next ranking leads back to the arena only if `arenaReturnPage` is
// set again.
void UIRankingList::onExit() {
    game().arenaReturnPage = kNoReturnToArena;
    Layer::onExit();
}

}  // namespace kvor

/*
 * Shows card records as a scrolling wall of faces, five to a row, narrowed by kind, quality and
 * country. buildCatalogue must run first; showRecords then orders the records and counts them.
 * applyFilters collects pointers into records_, and the table builds its rows from those. Choices
 * from the tabs and from the popup meet in OnBtnSortCallBack, which filters again. New faces wait
 * in a queue, from which a timer has their photos shown one at a time; the same timer switches the
 * shades at the wall's ends.
 */
#include "collection/handbook/CardCatalogue.h"

#include <set>

#include "collection/detail/CardDetail.h"
#include "collection/filter/FilterBar.h"
#include "collection/handbook/ArmySort.h"
#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/Layout.h"
#include "core/widgets/MyScrollBar.h"
#include "home/other/PageFrame.h"

namespace kvor {
namespace {

enum class CatalogueText { Title = 13005, Collected = 30223 };

constexpr auto kRail = "6a009.png";
constexpr auto kShade = "artresource/UI/layer01.png";

struct BarPiece {
    const char* picture;
    float overlap;
};
constexpr BarPiece kFilterBarPieces[] = {
    {"1d006_2.png", 1}, {"1d006_3.png", 1}, {"1d006_4.png", 0}, {"1d006_5.png", 2}};

constexpr float kRailBottom = 98;
constexpr float kRightRailInset = 112;
constexpr float kFilterBarBelowTop = 115;
constexpr float kFilterY = 550;
constexpr Point kCounterAt{731, kFilterY};
constexpr float kCounterSize = 24;
constexpr float kCounterWidth = 160;
constexpr int kBackdropZ = -10;
constexpr int kControlsZ = 5;

constexpr Point kWallAt{25, 95};
constexpr Size kWallSize{795, 430};
constexpr Point kScrollBarInWall{785, 215};
constexpr Size kShadeSize{785, 30};
constexpr float kUpperShadeY = 418;
constexpr float kLowerShadeY = 15;
constexpr Size kRowSize{785, 245};
constexpr int kFacesPerRow = 5;
constexpr Point kFirstFaceAt{85, 140};
constexpr float kFacePitch = 155;
constexpr float kFaceScale = 0.45f;
constexpr int kFaceTag = 100;
constexpr float kPhotoInterval = 0.05f;

// A number below 1 on either side matches, so a record whose country is 0 passes each country
// filter: matches(0, 3) and matches(2, 0) hold, matches(2, 3) does not.
bool matches(int value, int wanted) {
    return wanted < 1 || value < 1 || value == wanted;
}

/// Pulls a card's upgrades behind it, and gives the last of them. A line that runs in a circle ends there.
auto gatherLine(std::vector<TCardInfo>& records, std::vector<TCardInfo>::iterator last) {
    std::set<int> line{last->cardId};
    while (line.insert(last->upgradedCardId).second) {
        const auto upgrade = std::ranges::find(records, last->upgradedCardId, &TCardInfo::cardId);
        // The line also ends at an upgrade that has no record here, such as one dropped for its
        // set.
        if (upgrade == records.end())
            break;
        // rotate moves the upgrade and keeps the order of the others. From A X B with last at A, B
        // moves forward to give A B X, and last steps on to B. From B X A with last at A, B moves
        // to the end to give X A B; last keeps its place and so points at B already.
        if (upgrade > last)
            std::rotate(++last, upgrade, upgrade + 1);
        else
            std::rotate(upgrade, upgrade + 1, last + 1);
    }
    return last;
}

}  // namespace

std::vector<TCardInfo> inHandbookOrder(std::vector<TCardInfo> records) {
    std::erase_if(records, [](const TCardInfo& record) { return record.set == 0; });
    std::sort(records.begin(), records.end());
    // Going on from the end of the line keeps its upgrades from being handled again as starts.
    for (auto record = records.begin(); record != records.end(); ++record)
        record = gatherLine(records, record);
    return records;
}

void CardCatalogue::buildCatalogue() {
    schedule(&CardCatalogue::onUpdate, {.interval = kPhotoInterval});
    GlobalData::LoadResources(eResources::Cards);
    _createFrame();
    buildFilterRail();
    addPageFrame(*this, kBackdropZ);
    _createButtons();
    buildWall();
}

void CardCatalogue::_createFrame() {
    addPageHeader(*this, CatalogueText::Title);
}

void CardCatalogue::buildFilterRail() {
    const float left = game().edgeOffset;
    Sprite* leftRail = add(Sprite::create(kRail), {.at = {left, kRailBottom}, .anchor = Anchor::BottomLeft});
    leftRail->setFlipX(true);
    add(Sprite::create(kRail),
        {.at = {winSize().width - kRightRailInset - left, kRailBottom}, .anchor = Anchor::BottomRight});

    const Node* previous = leftRail;
    for (const auto& [picture, overlap] : kFilterBarPieces) {
        Sprite* piece = add(Sprite::create(picture),
                            {.at = {0, winSize().height - kFilterBarBelowTop}, .anchor = Anchor::BottomLeft});
        placeAfter(*piece, *previous, -overlap);
        previous = piece;
    }
}

void CardCatalogue::_createButtons() {
    const float left = game().edgeOffset;
    const FilterBar::Places places{.firstTab = {left + 65, winSize().height - 91},
                                   .tabSpacing = 63,
                                   .starButton = {left + 445, kFilterY},
                                   .buttonSpacing = 136,
                                   .sortButton = false};
    filters_ = add(make<FilterBar>(places, Callback<int>{this, &CardCatalogue::OnBtnSortCallBack},
                                   Callback<ScreeningType>{this, &CardCatalogue::OnBtnSortClick}),
                   {.z = kControlsZ});
    // FilterBar is itself a Menu, so it can hold the back button too.
    filters_->add(makeButton(kPageBackButton, {this, &CardCatalogue::OnBtnBack}), {.at = sideButtonPosition(0)});
    counter_ = add(Label::create("", kCounterSize), {.at = kCounterAt + Point{left, 0}, .z = kControlsZ});
    counter_->setMaxWidth(kCounterWidth);
}

void CardCatalogue::buildWall() {
    const Point corner = kWallAt + Point{game().edgeOffset, 0};
    table_ = add(TableView::create(this, kWallSize, Direction::Vertical, FillOrder::TopDown), {.at = corner});
    add(MyScrollBar::createFor(table_), {.at = corner + kScrollBarInWall});

    const auto addShade = [&](float y) {
        return add(NineSlice::create(kShade, {}, kShadeSize), {.at = corner + Point{kWallSize.width / 2, y}});
    };
    upperShade_ = addShade(kUpperShadeY);
    upperShade_->setVisible(false);
    lowerShade_ = addShade(kLowerShadeY);
    lowerShade_->setRotation(180);
}

void CardCatalogue::showRecords(std::vector<TCardInfo> records) {
    // Replacing records_ leaves the pointers in shownRecords_ stale until applyFilters rebuilds
    // them, so the table must not build rows in between.
    records_ = inHandbookOrder(std::move(records));
    counter_->setText(format("%s:%zu/%zu", text(CatalogueText::Collected).c_str(), game().collectedCardIds.size(),
                             records_.size()));
    applyFilters();
}

void CardCatalogue::OnBtnSortClick(ScreeningType type) {
    const auto popup = ArmySort::create();
    popup->initWithScreeningType({this, &CardCatalogue::OnBtnSortCallBack}, type);
    runningScene().addChild(popup, ZOrder::Dialog);
}

void CardCatalogue::OnBtnSortCallBack(int choice) {
    const ScreeningType type = screeningTypeOf(choice);
    const int value = choice - neutralChoice(type);
    // exchange stores the new value and returns the old one, so a repeated choice leaves the wall
    // and its scroll position alone. A type not chosen before counts as 0.
    if (std::exchange(wanted_[type], value) == value)
        return;
    filters_->showChoice(choice);
    applyFilters();
}

void CardCatalogue::applyFilters() {
    shownRecords_.clear();
    for (const TCardInfo& record : records_) {
        if (matches(record.kind, wanted_[ScreeningType::Kind]) &&
            matches(record.quality, wanted_[ScreeningType::Star]) &&
            matches(record.country, wanted_[ScreeningType::Country]))
            shownRecords_.push_back(&record);
    }
    // Reloading comes first, so that the start scrolled to is that of the new rows.
    table_->reloadData();
    table_->scrollToStart();
}

void CardCatalogue::onUpdate() {
    showNextPhoto();
    const float offset = table_->contentOffset().y;
    const bool atEnd = offset >= table_->maxOffset().y;
    lowerShade_->setVisible(!atEnd);
    // The offset grows towards the end. The upper shade shows once the wall has left its start,
    // the lower one until it reaches its end.
    upperShade_->setVisible(atEnd || offset > table_->minOffset().y);
}

void CardCatalogue::showNextPhoto() {
    // Faces that have left the scene are dropped without costing a turn. The first one still
    // running gets its photo and ends the turn, which at 0.05 seconds makes about 20 photos a
    // second at best.
    while (!photoQueue_.empty()) {
        const Ref<CCard> face = std::move(photoQueue_.front());
        photoQueue_.pop_front();
        if (face->isRunning()) {
            face->ShowPhoto();
            return;
        }
    }
}

int CardCatalogue::numberOfCellsInTableView(TableView& /*table*/) {
    // Rounds up: 11 records give (11 + 4) / 5 = 3 rows. No records still give one row, which stays
    // blank.
    return std::max((static_cast<int>(shownRecords_.size()) + kFacesPerRow - 1) / kFacesPerRow, 1);
}

Size CardCatalogue::cellSizeForTable(TableView& /*table*/) {
    return kRowSize;
}

Ref<TableCell> CardCatalogue::tableCellAtIndex(TableView& table, int index) {
    Ref<TableCell> row = table.emptyCell();
    // Row 2 starts at record 10, so with 11 records it gets a single face.
    const int first = index * kFacesPerRow;
    for (int column = 0; column < kFacesPerRow && first + column < std::ssize(shownRecords_); ++column) {
        // The queue shares ownership, so a face stays valid there even if its row is gone before
        // its turn.
        photoQueue_.emplace_back(
            row->add(CCard::create(*shownRecords_[first + column]),
                     {.at = kFirstFaceAt + Point{kFacePitch * column, 0}, .scale = kFaceScale, .tag = kFaceTag}));
    }
    return row;
}

void CardCatalogue::tableCellTouched(TableCell& cell, Point inCell) {
    for (Node* child : cell.children()) {
        // The faces' boxes are in the cell's space, like inCell; the detail page gets the point in
        // world space.
        if (const auto* face = dynamic_cast<CCard*>(child); face && face->boundingBox().contains(inCell))
            return CardDetail::open(face->info().cardId, cell.toWorldSpace(inCell));
    }
}

void CardCatalogue::onExit() {
    GlobalData::RemoveResources(eResources::Cards);
    Layer::onExit();
}

}  // namespace kvor

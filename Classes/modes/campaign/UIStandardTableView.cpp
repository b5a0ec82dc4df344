/*
 * Shows the reached chapters as a horizontal strip and makes the chosen one current for the
 * mission list. The number of chapters is counted once, in init, and decides how touches travel: a
 * strip that scrolls gets them through its table's cell callbacks, while a short one has its
 * table's touch switched off and tests the frames itself. Both ways, like the two public calls
 * that show a chapter, end in chooseChapter. That method changes the shared game state and reloads
 * the UIDNF screen, so it does nothing while that screen is absent.
 */
#include "modes/campaign/UIStandardTableView.h"

#include "core/player/UserInfo.h"
#include "home/bars/CornerInfo.h"
#include "modes/campaign/UIDNF.h"

namespace kvor {
namespace {

// 105 is skipped here because kCornerTag uses it among the same layer's children.
enum class Part { Row = 100, Caption = 101, Frame = 104, ClaimedMark = 106 };

constexpr Size kRowSize{760, 110};
constexpr Size kCellSize{200, 100};
// Three cells take 600 of the row's 760 points; a fourth would need 800, so from four on the strip
// scrolls.
constexpr int kChaptersInView = 3;
constexpr float kShortRowIndent = 30;
constexpr float kNameWidth = 172;
constexpr Color kCaptionColor{182, 182, 144};
constexpr float kPressSlack = 15;

const char* framePicture(bool lit) {
    return lit ? "1e009_2.png" : "1e009_1.png";
}

const char* claimedPicture(bool lit) {
    return lit ? "1e010_4a.png" : "1e010_4b.png";
}

/// The offset at which the chapter is the last in view.
Point offsetEndingWith(int chapter) {
    // Chapter 3 gives 760 - 200 * 4 = -40: the strip moves 40 points left, and that cell's right
    // edge meets the row's.
    return {kRowSize.width - kCellSize.width * static_cast<float>(chapter + 1), 0};
}

}  // namespace

Ref<UIStandardTableView> UIStandardTableView::create() {
    return makeInitialised<UIStandardTableView>();
}

bool UIStandardTableView::init() {
    chapterCount_ = initCellNum();
    listenToTouches(TouchPriority::Page, Swallow::No);

    const float edge = game().edgeOffset;
    add(Sprite::create(kPageHeaderPicture), {.at = {edge + 0.5f, winSize().height}, .anchor = Anchor::TopLeft});
    addResourceCorner(*this, kCornerTag);

    const Point rowAt{edge + (scrolls() ? 0 : kShortRowIndent), winSize().height - kRowSize.height};
    table_ = add(TableView::create(this, kRowSize, Direction::Horizontal), {.at = rowAt, .z = 1, .tag = Part::Row});
    table_->reloadData();
    table_->setTouchEnabled(scrolls());
    ShowChapter(game().currentChapter);
    return true;
}

int UIStandardTableView::initCellNum() {
    // One open mission is enough for an area to count. The count then serves as the range of
    // chapter indices, so reached areas have to follow each other from the first.
    const auto isReached = [](const auto& area) { return std::ranges::any_of(area, &missionInfo::isOpen); };
    return static_cast<int>(std::ranges::count_if(ownPlayer()->missionProgress, isReached));
}

bool UIStandardTableView::scrolls() const {
    return chapterCount_ > kChaptersInView;
}

// Valid only after init has added the corner, since the result is dereferenced unchecked.
CornerInfo& UIStandardTableView::corner() const {
    return *childByTag<CornerInfo>(kCornerTag);
}

void UIStandardTableView::onExit() {
    GlobalData::RemoveResources(eResources::Missions);
    Layer::onExit();
}

void UIStandardTableView::ShowChapter(int chapter) {
    // Keeps one further chapter in view where there is one. With six chapters, chapter 3 scrolls
    // to end with 4 (-240), and chapter 5 ends with itself (-440).
    const int lastInView = chapter + 1 < chapterCount_ ? chapter + 1 : chapter;
    table_->setContentOffset(chapter < kChaptersInView ? Point{} : offsetEndingWith(lastInView));
    chooseChapter(chapter);
}

void UIStandardTableView::showChapterAfter(int areaId) {
    // Area 3 is chapter 2, so its id is already the index of the chapter after it.
    const int next = areaId;
    table_->reloadData();
    if (next >= kChaptersInView)
        table_->setContentOffset(offsetEndingWith(next));
    chooseChapter(next);
}

void UIStandardTableView::chooseChapter(int chapter) {
    auto* missions = findScreen<UIDNF>();
    // The test is on the area, not on currentChapter, so init can pass the current chapter and
    // still get its missions loaded. A chapter without a cell is refused, which is why callers set
    // the offset first.
    if (game().currentArea == chapter + 1 || !missions || !table_->cellAtIndex(chapter))
        return;
    game().selectedMissionIndex = -1;
    // Dark comes before lit: if both are the same chapter, its cell must end up lit. It also has
    // to happen before currentChapter is overwritten.
    light(game().currentChapter, false);
    light(chapter, true);
    game().currentChapter = chapter;
    game().currentArea = chapter + 1;
    missions->ReloadTableView(chapter + 1);
}

void UIStandardTableView::light(int chapter, bool lit) const {
    // A chapter without a cell needs no change here, as tableCellAtIndex picks the pictures from
    // currentChapter when it builds one.
    const TableCell* cell = table_->cellAtIndex(chapter);
    if (!cell)
        return;
    cell->childByTag<Sprite>(Part::Frame)->setPicture(framePicture(lit));
    if (auto* mark = cell->childByTag<Sprite>(Part::ClaimedMark))
        mark->setPicture(claimedPicture(lit));
}

int UIStandardTableView::numberOfCellsInTableView(TableView&) {
    return chapterCount_;
}

Size UIStandardTableView::cellSizeForTable(TableView&) {
    return kCellSize;
}

Ref<TableCell> UIStandardTableView::tableCellAtIndex(TableView& table, int index) {
    const int areaId = index + 1;
    const bool lit = index == game().currentChapter;
    auto cell = table.emptyCell();
    cell->add(Sprite::create(framePicture(lit)), {.at = kCellSize.centre(), .tag = Part::Frame});

    const std::string number = text(Text::OrdinalPrefix) + numberInWords(areaId) + text(Text::ChapterSuffix);
    cell->add(Label::create(number, 20),
              {.at = {20, 60}, .anchor = Anchor::Left, .color = kCaptionColor, .z = 1, .tag = Part::Caption});
    if (const XmlMissionAreaData* area = game().missionAreaTable.find(areaId)) {
        cell->add(Label::create(area->Name, 30),
                  {.at = {100, 25}, .color = kCaptionColor, .z = 1, .tag = Part::Caption})
            ->setMaxWidth(kNameWidth);
    }
    const missionAreaInfo* progress = GlobalData::GetMissionAreaInfoByIds(areaId);
    if (progress && progress->growState == GrowState::Claimed)
        cell->add(Sprite::create(claimedPicture(lit)), {.at = {175, 75}, .z = 2, .tag = Part::ClaimedMark});
    return cell;
}

void UIStandardTableView::tableCellTouchBegan(TableCell& cell, Point inCell) {
    // The frame is a direct child of the cell, so its bounding box and the touch point share the
    // cell's coordinates.
    if (cell.index() == game().currentChapter || !cell.childByTag(Part::Frame)->boundingBox().contains(inCell))
        return;
    // Puts an earlier pressed cell back before its index is lost; otherwise it would stay lit.
    cancelPress();
    pressedChapter_ = cell.index();
    cell.childByTag<Sprite>(Part::Frame)->setPicture(framePicture(true));
}

void UIStandardTableView::tableCellTouched(TableCell& cell, Point) {
    // ccTouchEnded may choose the same chapter for the same touch; whichever call comes second
    // stops at the area test.
    chooseChapter(cell.index());
}

void UIStandardTableView::cancelPress() {
    // Taking the value out also clears it, so a repeated call does nothing. A chapter that has
    // become current meanwhile stays lit.
    if (const auto chapter = std::exchange(pressedChapter_, {}))
        light(*chapter, *chapter == game().currentChapter);
}

bool UIStandardTableView::ccTouchBegan(const Touch& touch) {
    if (scrolls())
        return true;
    for (const TableCell* cell : table_->visibleCells()) {
        // A short strip chooses as soon as the finger lands. Returning false then means that no
        // move or end of this touch is delivered.
        if (cell->childByTag(Part::Frame)->containsWorldPoint(touch.location)) {
            chooseChapter(cell->index());
            return false;
        }
    }
    return true;
}

void UIStandardTableView::ccTouchMoved(const Touch& touch) {
    // Only sideways travel counts: 15 points still keep the press, 16 turn it into a scroll.
    if (std::abs(touch.location.x - touch.startLocation.x) > kPressSlack)
        cancelPress();
}

void UIStandardTableView::ccTouchEnded(const Touch&) {
    if (const auto chapter = std::exchange(pressedChapter_, {}))
        chooseChapter(*chapter);
}

void UIStandardTableView::ccTouchCancelled(const Touch&) {
    cancelPress();
}

}  // namespace kvor

/*
 * Lists the player's arena battle reports in a table that slides up from below, and offers revenge
 * for the lost ones. The table asks for its rows one by one and each is built from the player's
 * own reports, so the layer keeps no list itself. A revenge button requests the battle at once or,
 * while avoidWarActive is set, goes through a confirmation box first. The target then waits in
 * revengeTargetId between the two callbacks.
 */
#include "modes/arena/UIReport.h"

#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/Layout.h"
#include "home/bars/LeaderPortrait.h"
#include "home/bars/ResourceIcons.h"
#include "modes/arena/ArenaCommon.h"
#include "modes/common/BattleList.h"

namespace kvor {
namespace {

constexpr int kNoReportsText = 20241;

constexpr auto kRowPicture = "1h005.png";
constexpr auto kRevengeButton = "1h007.png";

constexpr Size kTableSize{440, 500};
constexpr Point kTableStartAt{387.5f, -500};
// Added to kTableStartAt, this takes y from -500 to 123, so the table, 500 high, begins with its
// top edge at 0, just out of the design area.
constexpr Point kTableRise{0, 623};
constexpr float kRiseSeconds = 0.3f;
constexpr Point kNoReportsAt{630, 370};
constexpr float kLowestLiveRow = 80;

constexpr Size kRowSize{440, 125};
constexpr float kFontSize = 22;
constexpr Point kPortraitAt{74, 60};
constexpr float kPortraitHeight = 120;
constexpr Point kOutcomeAt{74, 40};
constexpr Point kNameAt{122, 85};
constexpr float kWidestName = 190;
constexpr float kAgeY = 15;
constexpr Point kGloryAt{370, 90};
constexpr Point kGloryIconAt{390, 90};
constexpr float kGloryIconScale = 0.8f;
constexpr Point kRevengeRightAt{422, 42};
constexpr int kRevengeMenuTag = 123;

void addOpponent(Node& row, const TReportInfo& report) {
    if (const auto portrait = makePortrait(report.portraitCardId))
        row.add(portrait, {.at = kPortraitAt, .scale = kPortraitHeight / portrait->height()});
    row.add(Label::create(report.opponentName, kFontSize), {.at = kNameAt, .anchor = Anchor::BottomLeft})
        ->setMaxWidth(kWidestName);
    // Name and rank share one point: the name stands on it and the rank hangs below. A rank that
    // the table lacks leaves its line out.
    if (const XmlRank* rank = game().rankTable.find(GlobalData::string2int(report.rankLevel)))
        row.add(Label::create(rank->RankName, kFontSize), {.at = kNameAt, .anchor = Anchor::TopLeft});
}

void addOutcome(Node& row, const TReportInfo& report) {
    row.add(Sprite::create(report.won ? "win.png" : "lose.png"), {.at = kOutcomeAt});
    // The sign comes from the result alone: a change of 12 reads +12 after a win and -12 after a
    // defeat.
    row.add(Label::create((report.won ? "+" : "-") + std::to_string(report.gloryChange), kFontSize),
            {.at = kGloryAt, .anchor = Anchor::Right, .color = report.won ? Colors::Green : Colors::Red});
    row.add(Sprite::create(ResourceIcon::Glory), {.at = kGloryIconAt, .scale = kGloryIconScale});
    row.add(Label::create(ageText(now() + kServerClockOffset - report.time), kRowNoteSize),
            {.at = {kNameAt.x, kAgeY},
             .anchor = Anchor::BottomLeft,
             .color = report.isNew ? Colors::Green : Colors::White});
}

}  // namespace

Ref<UIReport> UIReport::create() {
    return make<UIReport>();
}

UIReport::UIReport() {
    table_ = add(TableView::create(this, kTableSize, Direction::Vertical), {.at = inDesignArea(kTableStartAt)});
    table_->runAction(act::moveBy(kRiseSeconds, kTableRise));
    if (ownPlayer()->reports.empty())
        add(Label::create(text(kNoReportsText), 28), {.at = inDesignArea(kNoReportsAt)});
    scheduleUpdate();
}

void UIReport::update(float /*seconds*/) {
    // Runs every frame, because rows move both in the opening slide and when scrolled. A row whose
    // origin is below kLowestLiveRow keeps its button but can't be pressed. Rows of won battles
    // have no menu and are passed over.
    for (const TableCell* row : table_->visibleCells()) {
        if (auto* menu = row->childByTag<Menu>(kRevengeMenuTag))
            menu->setEnabled(row->toWorldSpace({}).y >= kLowestLiveRow);
    }
}

int UIReport::numberOfCellsInTableView(TableView& /*table*/) {
    return static_cast<int>(ownPlayer()->reports.size());
}

Size UIReport::cellSizeForTable(TableView& /*table*/) {
    return kRowSize;
}

Ref<TableCell> UIReport::tableCellAtIndex(TableView& table, int index) {
    const TReportInfo& report = ownPlayer()->reports.at(index);
    Ref<TableCell> row = table.emptyCell();
    row->add(Sprite::create(kRowPicture), {.at = kRowFrameAt, .anchor = Anchor::BottomLeft});
    addOpponent(*row, report);
    addOutcome(*row, report);
    if (!report.won)
        addRevengeButton(*row, report.opponentId);
    return row;
}

void UIReport::addRevengeButton(Node& row, std::int64_t opponentId) {
    // The id is captured by value, so the button doesn't depend on the report staying in the list.
    // The menu's tag is what update finds it by.
    const MenuCallback revenge{this, [this, opponentId] { OnRevengeCallback(opponentId); }};
    row.add(Menu::create(), {.tag = kRevengeMenuTag})
        ->add(makeSinkingButton(kRevengeButton, kArenaButtonDrop, revenge),
              {.at = kRevengeRightAt, .anchor = Anchor::Right});
}

void UIReport::OnRevengeCallback(std::int64_t opponentId) {
    if (!ownPlayer()->avoidWarActive)
        return requestArenaBattle(opponentId);
    // The box hands back just the pressed button, so the target has to be stored before the
    // question is asked.
    revengeTargetId = opponentId;
    askToBreakProtection(text(kConfirmTitle), {this, &UIReport::OnConfirmRevengeCallback}, ZOrder::UpperDialog);
}

void UIReport::OnConfirmRevengeCallback(MenuItem* button) {
    // The target is cleared whichever button was pressed, so a refusal leaves none behind.
    const std::int64_t target = std::exchange(revengeTargetId, 0);
    if (isButton(button, BoxButton::Second))
        requestArenaBattle(target);
}

}  // namespace kvor

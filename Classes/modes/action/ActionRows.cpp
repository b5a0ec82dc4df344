/*
 * Supplies the rows of the action battle list and handles touches on them. Row 0 is the
 * description and row n shows the group at index n - 1. Each row keeps its parts under a content
 * node, whose tagged children tell the touch code whether the row can be chosen and where its drop
 * picture lies. A tap leads to the drop card's details or to chooseGroup, which the row's button
 * calls too.
 */
#include "collection/detail/CardDetail.h"
#include "core/GlobalData.h"
#include "modes/action/UIAction.h"

namespace kvor {
namespace {

constexpr int kDescriptionText = 20117;
constexpr int kBattlesLeftText = 20258;
constexpr int kRewardText = 20260;
constexpr int kFragmentsText = 20261;
constexpr int kClosingText = 20264;
constexpr int kHoursText = 30011;
constexpr int kMinutesText = 30012;
/// Plus the kind: what follows the name of a limited group.
constexpr int kLimitedTitleTexts = 20286;

constexpr int kMoneyKind = 1;
constexpr int kFragmentKind = 2;

constexpr float kRowMargins = 40;
constexpr Point kTitleAt{72, 78.16f};
constexpr float kTitleWidth = 480;
constexpr Point kNoteAt{74, 28};
constexpr Point kCountAt = kRowButtonAt + Point{80, 100};
constexpr Point kDropAt = kDropCaptionAt + Point{-10, -50};

bool isLimited(const TAction& group) {
    return group.kind >= TAction::kFirstLimitedKind;
}

/// 0 for none.
int dropCardId(const TAction& group) {
    const auto found = game().actionDropCards.find(group.kind);
    return found == game().actionDropCards.end() ? 0 : found->second;
}

/// In hours, or in the last hour in minutes; whole days are dropped.
std::string closingText(int secondsLeft) {
    constexpr int kMinutesPerDay = 24 * 60;
    // Negative time counts as 0. For example, 93,600 s are 1560 minutes, which leave 120 after the
    // whole day and read as 2 hours; 3540 s read as 59 minutes.
    const int minutes = std::max(secondsLeft, 0) / 60 % kMinutesPerDay;
    const std::string span = minutes >= 60 ? std::to_string(minutes / 60) + text(kHoursText)
                                           : std::to_string(minutes) + text(kMinutesText);
    return span + text(kClosingText);
}

void addNote(Node& content, const std::string& words, Color color) {
    content.add(Label::create(words, kRowNoteSize), {.at = kNoteAt, .anchor = Anchor::BottomLeft, .color = color});
}

}  // namespace

int UIAction::numberOfCellsInTableView(TableView&) {
    return 1 + static_cast<int>(game().actionBattles.size());
}

Size UIAction::cellSizeForTable(TableView& table) {
    return {table.viewSize().width - kRowMargins, kBattleRowHeight};
}

Ref<TableCell> UIAction::tableCellAtIndex(TableView& table, int index) {
    auto row = table.emptyCell();
    Node* content = row->add(Node::create(), {.tag = RowTag::Content});
    // Of four rows the first passes 4 and the last 1. The flag is set only during reloadList, so
    // rows built later by scrolling do not slide in.
    if (slideIn_)
        slideIn(*content, numberOfCellsInTableView(table) - index);
    if (index == 0)
        content->addChild(makeDescription(text(kDescriptionText), cellSizeForTable(table).width));
    else
        buildGroupRow(*content, index - 1);
    return row;
}

void UIAction::buildGroupRow(Node& content, int groupIndex) {
    const TAction& group = game().actionBattles.at(groupIndex);
    const XmlBattleArea* area = game().battleAreaTable.find(group.groupId);
    // The row then stays empty. Having no menu, it is also ignored by tableCellTouched.
    if (!area)
        return;
    content.add(Sprite::create("1e011.png"), {.at = kRowFrameAt, .anchor = Anchor::BottomLeft});

    const int left = battlesLeft(group);
    // The button captures the index, not the group, so a tap looks the group up in the list as it
    // is at that moment.
    content.add(Menu::create(), {.tag = RowTag::Menu})
        ->add(makeButton(left > 0 ? kFightButton : kResetButton,
                         {nullptr, [groupIndex] { chooseGroup(groupIndex); }}),
              {.at = kRowButtonAt, .anchor = Anchor::BottomLeft, .tag = groupIndex});
    content.add(
        Label::create(format("%s%d/%d", text(kBattlesLeftText).c_str(), left, area->AttackNum), kRowNoteSize),
        {.at = kCountAt});

    std::string title = area->Name;
    // The limited kinds are tested first; only the others can show a money or fragment reward.
    if (isLimited(group)) {
        title += text(kLimitedTitleTexts + group.kind);
        addDropCaption(content);
        addDropPicture(content, dropCardId(group), kDropAt, RowTag::Drop);
        addNote(content, closingText(group.secondsLeft), Colors::Green);
    } else if (group.kind == kMoneyKind || group.kind == kFragmentKind) {
        const std::string reward = group.kind == kMoneyKind ? text(Text::Money) : text(kFragmentsText);
        addNote(content, text(kRewardText) + reward, Colors::White);
        addDropPicture(content, group.kind, kDropAt, RowTag::Drop);
    }
    content.add(Label::create(title, 36), {.at = kTitleAt, .anchor = Anchor::BottomLeft})->setMaxWidth(kTitleWidth);
}

void UIAction::tableCellTouchBegan(TableCell& cell, Point inCell) {
    if (!kRowPressArea.contains(inCell))
        return;
    // Only one row is tracked, so an earlier one must lose its pressed look before it is
    // forgotten.
    releaseRow();
    showRowPressed(cell, true);
    pressedRow_ = &cell;
}

// The list hears of a touch's end before the page, so a pressed row is still pressed here.
void UIAction::tableCellTouched(TableCell& cell, Point inCell) {
    const Node* content = cell.childByTag(RowTag::Content);
    // Leaves out the description row, whose group index would be -1, and rows whose battle area
    // was not found.
    if (!content->childByTag(RowTag::Menu))
        return;
    const int groupIndex = cell.index() - 1;
    const Node* drop = content->childByTag(RowTag::Drop);
    const int cardId = dropCardId(game().actionBattles.at(groupIndex));
    // Money and fragment pictures carry the same tag, so a drop card id is needed as well. This
    // test does not ask for a pressed row, so the picture also answers outside the press area.
    if (drop && cardId != 0 && drop->boundingBox().contains(inCell))
        CardDetail::open(cardId, cell.toWorldSpace(inCell));
    else if (pressedRow_)
        chooseGroup(groupIndex);
}

}  // namespace kvor

/*
 * Shows the opened teams as a grid of slots, followed by one locked slot while there are teams
 * left to open. A press on an opened slot makes that team current on whichever page is showing,
 * then closes the popup. A press on the locked one only tells the level it needs. Each slot
 * carries its team's index as its tag, which is how the callback knows what was pressed.
 */
#include "collection/team/UICardManageTeamSelect.h"

#include "collection/team/UICardManage.h"
#include "core/player/TeamSlots.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"

namespace kvor {
namespace {

enum class ChooserText {
    BeforeTeamNumber = 20236,
    BeforeMissingKind = 20237,
    AfterMissingKind = 20238,
    Leader = 30066,
    Unit = 30067,
    LevelOpensTeam = 31056,
    Level = 31057,
    InUse = 31059,
};
// The team names have consecutive text ids from here on: team 3 is text 30354.
constexpr int kFirstTeamName = 30351;

constexpr auto kSlotPicture = "1d030.png";
constexpr auto kInUsePlate = "artresource/UI/1b009.png";
constexpr Color kInUseColor{255, 180, 75};

constexpr int kSlotsPerRow = 5;
constexpr Point kFirstSlotFromCentre{-200, 118};
constexpr Size kSlotPitch{120, 150};
constexpr Point kNameAt{45, 50};
constexpr float kNameSize = 20;
constexpr float kLevelY = 25;
constexpr float kInUseY = 105;
constexpr float kSmallTextSize = 16;

bool isTeam(int team) {
    return team >= 0 && team < UserInfo::kTeamSlots;
}

// The current team and the arena team are separate choices, so each counts only while its own page
// is open.
bool isInUse(int team) {
    return (findScreen(ScreenKey::Team) && team == game().curTeam) ||
           (findScreen(ScreenKey::Arena) && team == game().pvpTeam);
}

void markLocked(MenuItem& slot, int level) {
    setSinkingPicture(slot, kSlotPicture, Shade::Grey);
    slot.add(Label::create(std::to_string(level) + text(ChooserText::Level), kSmallTextSize),
             {.at = {slot.width() / 2, kLevelY}, .color = Colors::Red, .z = 1});
}

void markInUse(MenuItem& slot) {
    const Point at{slot.width() / 2, kInUseY};
    slot.setSelected(true);
    slot.add(Sprite::create(kInUsePlate), {.at = at, .scale = 0.5f});
    slot.add(Label::create(text(ChooserText::InUse), kSmallTextSize), {.at = at, .color = kInUseColor, .z = 1});
}

/// Tells the player what a team lacks to defend in the arena.
bool checkCanDefend(int team) {
    const CardBattle& cards = ownPlayer()->teamZones.at(team);
    if (cards.leader() && cards.unit(0))
        return true;
    // The leader is named first when both are missing. Players count teams from 1, so index 0 is
    // shown as 1.
    const std::string complaint =
        text(ChooserText::BeforeTeamNumber) + std::to_string(team + 1) + text(ChooserText::BeforeMissingKind) +
        text(cards.leader() ? ChooserText::Unit : ChooserText::Leader) + text(ChooserText::AfterMissingKind);
    showMessageBox({.title = text(Text::NoticeTitle), .text = complaint}, ZOrder::UpperDialog);
    return false;
}

}  // namespace

std::string teamName(int team) {
    return text(kFirstTeamName + std::clamp(team, 0, UserInfo::kTeamSlots - 1));
}

Ref<UICardManageTeamSelect> UICardManageTeamSelect::create() {
    return make<UICardManageTeamSelect>();
}

void UICardManageTeamSelect::initWithTeamSelect() {
    Menu* menu = add(Menu::create());
    menu->setTouchPriority(TouchPriority::Popup);
    const Point first = winSize().centre() + kFirstSlotFromCentre;
    // The bound includes `teamCount` itself, the first team not yet opened: with 3 open, slots 0
    // to 3 appear and 3 is locked. Once every team is open, isTeam ends the loop before a locked
    // slot is made.
    for (int team = 0; isTeam(team) && team <= game().teamCount; ++team) {
        // Team 7 falls in column 2 of row 1, which is 40 right of the centre and 32 below it; y
        // grows upwards, so later rows are subtracted.
        const int column = team % kSlotsPerRow;
        const int row = team / kSlotsPerRow;
        menu->add(makeSlot(team),
                  {.at = first + Point{kSlotPitch.width * column, -kSlotPitch.height * row}, .tag = team});
    }
}

Ref<MenuItem> UICardManageTeamSelect::makeSlot(int team) {
    auto slot = makeSinkingButton(kSlotPicture, {this, &UICardManageTeamSelect::selectTeamCallback});
    slot->add(Label::create(teamName(team), kNameSize), {.at = kNameAt, .z = 1});
    if (team == game().teamCount)
        markLocked(*slot, teamOpenLevels.at(team));
    if (isInUse(team))
        markInUse(*slot);
    return slot;
}

void UICardManageTeamSelect::selectTeamCallback(MenuItem* slot) {
    const int team = slot->tag();
    if (team == game().teamCount)
        showNotice(format("%d%s%d!", teamOpenLevels.at(team), text(ChooserText::LevelOpensTeam).c_str(), team + 1));
    else
        selectATeam(team);
}

// A refusal returns before anything is changed and leaves the popup open for another choice.
void UICardManageTeamSelect::selectATeam(int team) {
    const bool inArena = findScreen(ScreenKey::Arena) != nullptr;
    if (!isTeam(team) || (inArena && !checkCanDefend(team)))
        return;
    if (auto* formation = findScreen<UICardManage>()) {
        // The page reads its cards from the player's current team, so the index has to change
        // before the refresh.
        game().curTeam = team;
        formation->refreshTeam(team);
    }
    if (inArena)
        game().pvpTeam = team;
    close();
}

// Relies on `teamCount` having been raised already, which makes the new team the last opened one.
void UICardManageTeamSelect::BuySuccess() {
    selectATeam(game().teamCount - 1);
}

// A touch that reaches the layer itself closes the popup and leaves the teams as they were.
bool UICardManageTeamSelect::ccTouchBegan(const Touch& /*touch*/) {
    close();
    return true;
}

}  // namespace kvor

/*
 * Runs the list of one area's missions: which rows exist, where the list stands and how a press on
 * a row becomes a press on its button. Missions and the player's progress are parallel lists with
 * the same index as the cells, and areaId_ selects both. ReloadTableView changes the area and
 * repositions the list, while refreshCells just rebuilds the rows. A press is held in pressedItem_
 * from touch down to release, and fires on release unless it was dropped before.
 */
#include "modes/campaign/UIDNF.h"

#include "battle/result/UIFightFailed.h"
#include "core/player/UserInfo.h"
#include "home/tutorial/BeginnersGuide.h"

namespace kvor {
namespace {

constexpr float kListY = 100;
constexpr int kListZ = 1;
constexpr Size kCellSize{920, kBattleRowHeight};
constexpr float kDescriptionRoom = 110;
constexpr int kUpperBarTag = 18;
constexpr int kLowerBarTag = 19;
constexpr float kPressSlack = 15;

constexpr float kFinished = 100;
constexpr int kLastMissionWithoutFilterHint = 9;
constexpr int kMostFortsWithoutFilterHint = 2;

/// The growth reward is listed together with the area's last mission.
void openGrowthCell(std::vector<missionInfo>& entries) {
    constexpr std::ptrdiff_t kPlaceholdersAndLastMission = 3;
    std::ptrdiff_t finished = 0;
    // Entry 0 and the last are placeholders. With 6 entries the missions are 1 to 4; once 1, 2 and
    // 3 are finished the count is 3, index is 3 and entry 5 opens. With one mission nothing has to
    // be finished. Adding 2 to the index, instead of taking it from the size, avoids wrapping
    // below zero for short lists.
    for (std::size_t index = 0; index + 2 < entries.size(); ++index) {
        finished += entries[index].progress == kFinished;
        if (finished == std::ssize(entries) - kPlaceholdersAndLastMission) {
            entries[index + 2].isOpen = true;
            return;
        }
    }
}

}  // namespace

Ref<UIDNF> UIDNF::create() {
    return makeInitialised<UIDNF>();
}

bool UIDNF::init() {
    GlobalData::LoadResources(eResources::Missions);
    scheduleUpdate();
    listenToTouches(TouchPriority::Page, Swallow::No);
    game().CreateEdgeForAndroid(this);

    // Read after CreateEdgeForAndroid, and taken off both sides of the list.
    const float edge = game().edgeOffset;
    table_ = add(TableView::create(this, {winSize().width - 2 * edge, kBattleListHeight}, Direction::Vertical),
                 {.at = {edge, kListY}, .z = kListZ});
    ReloadTableView(game().currentArea);
    moreBars_.addTo(*this, kUpperBarTag, kLowerBarTag);

    // The flag is cleared as it is read, so one defeat brings help once.
    if (std::exchange(game().battleLostHint, false))
        showDefeatHelp();
    return true;
}

void UIDNF::showDefeatHelp() {
    const bool filteringMayHelp = !BeginnersGuide::wasShown(GuideStep::DefeatFilterHint) &&
                                  game().currentMission > kLastMissionWithoutFilterHint &&
                                  ownPlayer()->numOfCardInHand(CardType::Fort) > kMostFortsWithoutFilterHint;
    if (filteringMayHelp)
        BeginnersGuide::ShowGuide(GuideStep::DefeatFilterHint);
    else
        runningScene().addChild(UIFightFailed::create(), ZOrder::UpperDialog);
}

void UIDNF::onExit() {
    if (mapArmature_)
        unloadScenery(*mapArmature_);
    GlobalData::RemoveResources(eResources::Missions);
    Layer::onExit();
}

void UIDNF::update(float) {
    enableMenusInView(*table_, CellTag::Content, CellTag::Menu);
    moreBars_.follow(*table_);
}

void UIDNF::ReloadTableView(int areaId) {
    // Comes first, because the scenery, description and rows below all look up their data by it.
    areaId_ = areaId;
    showScenery();
    // Allows for the part of the description beyond 110: a height of 150 gives 40, one of 90 gives
    // 0.
    table_->setMaxOffset({0, std::max(_createDescription()->height() - kDescriptionRoom, 0.f)});

    slideInCells_ = true;
    refreshCells();
    if (const int selected = game().selectedMissionIndex; selected < 1)
        table_->scrollToStart();
    else
        table_->setContentOffset({0, -kBattleRowHeight * static_cast<float>(selected - 1)});
    slideInCells_ = false;
}

void UIDNF::refreshCells() {
    // Must precede the reload, as it resets the pressed look on the present cell.
    releaseButton();
    table_->reloadData();
}

void UIDNF::showScenery() {
    if (mapArmature_)
        mapArmature_->removeFromParent();
    const XmlMissionAreaData* area = game().missionAreaTable.find(areaId_);
    if (const XmlMap* map = area ? game().mapTable.find(area->Img) : nullptr)
        mapArmature_ = add(makeScenery(*map));
}

Ref<Label> UIDNF::_createDescription() const {
    const XmlMissionAreaData* area = game().missionAreaTable.find(areaId_);
    return makeDescription(area ? area->Des : "", kCellSize.width);
}

const std::vector<XmlMission>& UIDNF::areaMissions() const {
    static const std::vector<XmlMission> kNone;
    const auto* missions = game().missionTable.find(areaId_);
    return missions ? *missions : kNone;
}

std::vector<missionInfo>* UIDNF::areaProgress() const {
    auto* entries = ownPlayer() ? ownPlayer()->missionProgress.find(areaId_) : nullptr;
    // Lists of different length count as no progress, so an index valid in one is valid in the
    // other.
    return entries && entries->size() == areaMissions().size() ? entries : nullptr;
}

bool UIDNF::isGrowthCell(int index) const {
    return index + 1 == std::ssize(areaMissions());
}

// Missions open one after another, so the open ones are the first.
int UIDNF::getCellNum() const {
    std::vector<missionInfo>* entries = areaProgress();
    if (!entries || entries->empty())
        return 0;
    // Before the count, so that a reward row that has just opened is included. This marks the
    // player's own entry, and repeating it changes nothing.
    openGrowthCell(*entries);
    // The description counts without being open: with entries 1, 2 and 3 open there are 4 cells.
    return 1 + static_cast<int>(std::ranges::count_if(entries->begin() + 1, entries->end(), &missionInfo::isOpen));
}

int UIDNF::numberOfCellsInTableView(TableView&) {
    return getCellNum();
}

Size UIDNF::cellSizeForTable(TableView&) {
    return kCellSize;
}

// A touch that the cell's menu takes never comes here, so a button fires once.
void UIDNF::tableCellTouchBegan(TableCell& cell, Point inCell) {
    const Node* menu = cell.childByTag(CellTag::Content)->childByTag(CellTag::Menu);
    auto* button = menu ? menu->childByTag<MenuItem>(cell.index()) : nullptr;
    if (!button || !button->isEnabled() || !kRowPressArea.contains(inCell))
        return;
    // Drops an earlier press first, so one row at most looks pressed.
    releaseButton();
    button->setSelected(true);
    showRowPressed(cell, true);
    pressedItem_ = button;
}

MenuItem* UIDNF::releaseButton() {
    MenuItem* button = std::exchange(pressedItem_, nullptr);
    if (!button)
        return nullptr;
    button->setSelected(false);
    // The row may have scrolled out of the table since the press, and then has no cell to restore.
    if (TableCell* cell = table_->cellAtIndex(button->tag()))
        showRowPressed(*cell, false);
    return button;
}

bool UIDNF::ccTouchBegan(const Touch&) {
    return true;
}

void UIDNF::ccTouchMoved(const Touch& touch) {
    // Sideways movement alone counts here: 15 keeps the press, 16 drops it, and the release then
    // fires nothing.
    if (std::abs(touch.location.x - touch.startLocation.x) > kPressSlack)
        releaseButton();
}

void UIDNF::ccTouchEnded(const Touch&) {
    // Released before acting, since the action may rebuild the rows. Null means that no button was
    // pressed or the press was dropped.
    MenuItem* button = releaseButton();
    if (!button)
        return;
    if (isGrowthCell(button->tag()))
        getRewardCallback(button);
    else
        onBtnFight(button->tag());
}

void UIDNF::ccTouchCancelled(const Touch&) {
    releaseButton();
}

}  // namespace kvor

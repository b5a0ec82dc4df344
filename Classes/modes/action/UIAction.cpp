/*
 * Runs the action battle page: its tabs, the list, the pressed look of a row and the paid reset of
 * a group's attempts. init prepares only the background and the touch handling; the tabs and the
 * table appear with the first initActionCallback, and until then the table pointer is null.
 * Choosing a group opens the battle popup while attempts are left and the reset offer otherwise.
 * Both ways of reloading the rows go through ResetOK, but only reloadList makes them slide in.
 */
#include "modes/action/UIAction.h"

#include "battle/result/UIFightFailed.h"
#include "core/GlobalData.h"
#include "core/Random.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "modes/action/ActionSelect.h"
#include "modes/common/FightChecks.h"
#include "modes/league/UIPvpContentLayer.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kResetPriceText = 20262;
constexpr int kResetQuestionText = 20263;

// These values serve as the tab buttons' tags, from which menuStandardCallback reads them back.
enum class Tab { Battles, LeagueShop, League };

constexpr std::pair<Tab, const char*> kTabs[]{
    {Tab::Battles, "1e010_1b.png"},
    {Tab::LeagueShop, "1e010_2b.png"},
    {Tab::League, "1e010_league.png"},
};
constexpr float kTabIndent = 20;
constexpr float kTabGap = 30;
constexpr float kTabDrop = 2;

constexpr int kSceneryZ = -2;
constexpr int kListZ = -1;
constexpr int kHeaderZ = 200;
constexpr float kListY = 90;
constexpr int kUpperBarTag = 3;
constexpr int kLowerBarTag = 4;
constexpr float kPressSlack = 5;

}  // namespace

Ref<UIAction> UIAction::create() {
    return makeInitialised<UIAction>();
}

bool UIAction::init() {
    GlobalData::LoadResources(eResources::Missions);
    GlobalData::LoadResources(eResources::ActionBattles);
    scheduleUpdate();
    listenToTouches(TouchPriority::Page, Swallow::Yes);
    game().CreateEdgeForAndroid(this);

    // Without a map record the page has no scenery, which is why onExit tests for it.
    if (const XmlMap* map = randomElement(game().mapTable.records()))
        scenery_ = add(makeScenery(*map), {.z = kSceneryZ});
    addResourceCorner(*this, kCornerTag);
    return true;
}

void UIAction::onExit() {
    if (scenery_)
        unloadScenery(*scenery_);
    GlobalData::RemoveResources(eResources::Missions);
    GlobalData::RemoveResources(eResources::ActionBattles);
    Layer::onExit();
}

void UIAction::initActionCallback() {
    // The list may arrive again after a reconnect.
    if (!table_) {
        // Built only once; a later list goes straight to the reload below, so no second set of
        // tabs or table is added.
        buildTabs();
        const float edge = game().edgeOffset;
        // The edge is taken off both sides: a window 1280 wide with an edge of 40 gives a list
        // 1200 wide, starting at x = 40.
        const Size size{winSize().width - 2 * edge, kBattleListHeight};
        table_ = add(TableView::create(this, size, Direction::Vertical, FillOrder::TopDown),
                     {.at = {edge, kListY}, .z = kListZ});
        moreBars_.addTo(*this, kUpperBarTag, kLowerBarTag);
    }
    // Taking the flag also clears it, so a second arrival of the list does not show the defeat
    // again.
    if (std::exchange(game().battleLostHint, false))
        runningScene().addChild(UIFightFailed::create(), ZOrder::UpperDialog);
    reloadList();
}

void UIAction::buildTabs() {
    const Sprite* header =
        add(Sprite::create(kPageHeaderPicture),
            {.at = {game().edgeOffset, winSize().height}, .anchor = Anchor::TopLeft, .z = kHeaderZ});
    Menu* menu = add(Menu::create(), {.z = kHeaderZ});
    Point at{game().edgeOffset + kTabIndent, header->boundingBox().centre().y};
    for (const auto& [tab, picture] : kTabs) {
        MenuItem* button = menu->add(makeSinkingButton(picture, kTabDrop, {this, &UIAction::menuStandardCallback}),
                                     {.at = at, .anchor = Anchor::Left, .tag = tab});
        button->setSelected(tab == Tab::Battles);
        // Buttons are anchored at their left edge, so after one 150 wide the next starts 180
        // further right.
        at.x += button->width() + kTabGap;
    }
}

void UIAction::menuStandardCallback(MenuItem* tab) {
    switch (static_cast<Tab>(tab->tag())) {
        case Tab::Battles:
            // A tap on the tab of this page keeps it selected and reloads the rows with their
            // slide.
            tab->setSelected(true);
            reloadList();
            break;
        case Tab::LeagueShop:
            // The page is closed before the league is shown. It may be destroyed by that, so
            // nothing after this call may use its members.
            leaveForLeague();
            showScreen(UIPvpContentLayer::create())->pushLayer(ePvpShop);
            break;
        case Tab::League:
            leaveForLeague();
            service().pvpMainInfo();
            break;
    }
}

void UIAction::leaveForLeague() {
    closeScreen<UIAction>();
    setCurrentPage(eUIController::None);
}

void UIAction::reloadList() {
    // Raised only around the reload, since tableCellAtIndex reads it while building rows. A direct
    // call of ResetOK refreshes them without the slide.
    slideIn_ = true;
    ResetOK();
    slideIn_ = false;
}

void UIAction::ResetOK() {
    // Has to precede the reload, while the pressed cell still belongs to the list.
    releaseRow();
    if (table_)
        table_->reloadData();
}

void UIAction::update(float) {
    // Updates are scheduled in init, so they can run before the table exists.
    if (!table_)
        return;
    // Repeated on each update because scrolling changes which rows are in view.
    enableMenusInView(*table_, RowTag::Content, RowTag::Menu);
    moreBars_.follow(*table_);
}

int UIAction::battlesLeft(const TAction& group) {
    const XmlBattleArea* area = game().battleAreaTable.find(group.groupId);
    // With 5 attempts and 3 done, 2 are left. A group without an area gives 0, but its row has no
    // button and ignores taps.
    return area ? area->AttackNum - group.doneToday : 0;
}

void UIAction::chooseGroup(int groupIndex) {
    const TAction& group = game().actionBattles.at(groupIndex);
    if (battlesLeft(group) > 0)
        menuStartCallback(groupIndex);
    else
        OnReset(group);
}

void UIAction::menuStartCallback(int groupIndex) {
    showScreen(ActionSelect::create(groupIndex), {.z = ZOrder::ChoicePopup});
}

void UIAction::OnReset(const TAction& group) {
    // The price depends on how many resets the group has already had today.
    const std::string markup = text(kResetPriceText) + std::to_string(attemptResetPrice(group.resetsToday)) +
                               Icon::Gold + "\n" + text(kResetQuestionText);
    const auto offer = GetRichText(markup, kRowNoteSize, Colors::White);
    offer->setAnchor(Anchor::Centre);
    // The plain text stays empty because the offer, which contains the gold icon, is added as rich
    // text. The handler copies the group's id, so it does not depend on the list staying the same
    // while the box is open.
    showMessageBox({.title = text(Text::NoticeTitle),
                    .text = "",
                    .buttons = {text(Text::Cancel), text(Text::Ok)},
                    .onButton = {nullptr, [id = group.groupId](MenuItem* button) { onResetConfirm(button, id); }}},
                   ZOrder::ServerError)
        ->AddInfo(offer);
}

void UIAction::onResetConfirm(const MenuItem* button, int groupId) {
    // The second button is Ok, by the order given in OnReset; Cancel sends no request.
    if (!isButton(button, BoxButton::Second))
        return;
    UIWaitingWindow::CreateWaitingWindow();
    service().ResetActionNum(groupId);
}

void UIAction::releaseRow() {
    // The pointer is cleared as it is read, so repeated calls do nothing more.
    if (TableCell* row = std::exchange(pressedRow_, nullptr))
        showRowPressed(*row, false);
}

bool UIAction::ccTouchBegan(const Touch&) {
    // Claims the touch; otherwise the calls that release the pressed row on moving, ending or
    // cancelling would not follow.
    return true;
}

void UIAction::ccTouchMoved(const Touch& touch) {
    // Measured from where the touch began, so a slow drag adds up. A shift of (3, 4) is exactly 5
    // and keeps the row pressed; (4, 4) releases it.
    if ((touch.location - touch.startLocation).length() > kPressSlack)
        releaseRow();
}

void UIAction::ccTouchEnded(const Touch&) {
    releaseRow();
}

void UIAction::ccTouchCancelled(const Touch&) {
    releaseRow();
}

}  // namespace kvor

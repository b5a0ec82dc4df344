/*
 * Runs the awards page, where each tab fills the same two lists, claimable rows and pending rows,
 * and one table shows them in that order. The lists hold pointers into the game's tables;
 * initDataSource fills them and reloadData sorts and displays them, so the two go together. A tap
 * on a claimable row remembers its index and sends the claim, and serverMessageForGain later uses
 * that index to settle the row. Switching tabs goes through the same function, but with no claim
 * remembered.
 */
#include "home/rewards/UIHomePageAward.h"

#include "core/GlobalData.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/Layout.h"
#include "core/widgets/MyScrollBar.h"
#include "core/widgets/RemindSprite.h"
#include "core/widgets/ResLabel.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/LobbyTexts.h"
#include "home/UIHomePage.h"
#include "home/bars/ResourceIcons.h"
#include "home/bars/menuControll.h"
#include "home/other/PageFrame.h"
#include "home/rewards/AwardRow.h"
#include "home/rewards/GoToPage.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTitleText = 14000;
constexpr int kNothingHereText = 20199;

constexpr float kBesideList = 133;
constexpr float kAboveAndBelowList = 155;
constexpr float kRowHeight = 128;
// Row 3 starts after 0.24 seconds and is in place after 0.39.
constexpr float kSlideDelayPerRow = 0.08f;
constexpr float kSlideSeconds = 0.15f;
constexpr int kRowTag = 1;

constexpr Point kBadgeOffset{-30, 30};
constexpr Point kFirstCounter = kDesignSize.at(0.335f, 0.96f);
constexpr float kCounterFontSize = 24;
constexpr float kCounterGap = 40;

enum class Z { Backdrop = -10, Controls = 1, Badges = 2 };

// Gives both kinds of record one sort key, although their id fields are named differently.
int idOf(const std::variant<Gain*, AchievementGain*>& row) {
    const auto* gain = std::get_if<Gain*>(&row);
    return gain ? (*gain)->Id : std::get<AchievementGain*>(row)->id;
}

void returnHome() {
    closeScreen<UIHomePageAward>();
    showScreen(UIHomePage::create());
}

}  // namespace

Ref<UIHomePageAward> UIHomePageAward::create() {
    return makeInitialised<UIHomePageAward>();
}

// Without a player it fails before any sheet is loaded. The table, tabs and badges must be built
// before the data steps below, which write to them.
bool UIHomePageAward::init() {
    const UserInfo* player = ownPlayer();
    if (!player)
        return false;
    GlobalData::LoadResources(eResources::Awards);
    GlobalData::LoadResources(eResources::Other);
    game().awardsSeen = true;
    if (auto* bar = findScreen<menuControll>())
        bar->hideHomeDot();

    addPageFrame(*this, Z::Backdrop);
    addPageHeader(*this, kTitleText);
    buildList();
    buildTabs();
    buildCounters(*player);

    initDataSource();
    setGainNumber();
    reloadData();
    // The request is used up here, so it affects one opening of the page. It comes last because
    // switching tabs reloads the table and marks the buttons.
    if (std::exchange(game().awardTabPending, false))
        openTabWithRewards();
    return true;
}

void UIHomePageAward::buildList() {
    const Size window = winSize();
    const float edge = game().edgeOffset;
    const Size size{window.width - kBesideList - 2 * edge, window.height - kAboveAndBelowList};
    table_ = add(TableView::create(this, size, Direction::Vertical, FillOrder::TopDown),
                 {.at = {edge + 5, 105}, .z = Z::Controls});
    add(MyScrollBar::createFor(table_, {10, 450}), {.at = {edge + 835, window.height / 2 + 25}});
    emptyLabel_ = add(Label::create(text(kNothingHereText), 32), {.at = window.centre() - Point{100, 0}});
}

void UIHomePageAward::buildTabs() {
    constexpr std::pair<Tab, ButtonArt> kTabs[]{
        {Tab::DailyTasks, {"1f007_1.png", "1f007_2.png"}},
        {Tab::Gains, {"1f001_1.png", "1f001_2.png"}},
        {Tab::Achievements, {"1f002_1.png", "1f002_2.png"}},
    };
    Menu* menu = add(Menu::create(), {.z = Z::Controls});
    int place = 0;
    for (const auto& [tab, art] : kTabs) {
        const Point position = sideButtonPosition(place++);
        // The tag carries the tab's value, which menuStandardCallback turns back into a Tab.
        tabs_[tab] = {
            menu->add(makeButton(art, {this, &UIHomePageAward::menuStandardCallback}),
                      {.at = position, .tag = tab}),
            add(RemindSprite::create("1a007_1.png"), {.at = position + kBadgeOffset, .z = Z::Badges}),
        };
    }
    // After the loop, place is 3, so the back button takes the fourth position.
    menu->add(makeButton(kPageBackButton, returnHome), {.at = sideButtonPosition(place)});

    highlight_ = add(makeTabMarker(), {.z = Z::Controls});
    markTab(currentTab);
}

void UIHomePageAward::buildCounters(const UserInfo& player) {
    Point next = kFirstCounter + Point{game().edgeOffset, 0};
    // Each call moves the shared position on to 40 points past the right edge of the counter it
    // has just placed, so a longer number pushes the later counters along.
    const auto addCounter = [this, &next](const char* picture, Currency currency, int amount) {
        const Sprite* icon = add(Sprite::create(picture), {.at = next, .anchor = Anchor::Left, .z = Z::Controls});
        Label* counter = add(make<ResLabel>(currency, GlobalData::ToScienceNumber(amount), kCounterFontSize),
                             {.at = next, .z = Z::Controls});
        // Centred, so that it pulses in place; the gap leaves room for one more digit.
        placeAfter(*counter, *icon, kCounterFontSize / 3);
        next.x = counter->boundingBox().maxX() + kCounterGap;
    };
    addCounter(ResourceIcon::Gold, Currency::Gold, player.getGold());
    addCounter(ResourceIcon::Money, Currency::Money, player.getMoney());
    addCounter(ResourceIcon::Fragment, Currency::Fragment, player.getFragment());
}

int UIHomePageAward::waitingOn(Tab tab) {
    switch (tab) {
        case Tab::Gains: return game().gainCount;
        case Tab::Achievements: return game().achievementCount;
        case Tab::DailyTasks: return game().dailyTaskCount;
    }
    return 0;
}

// Takes the first tab with something to claim, in this order and not in that of the buttons. With
// 0 gains, 3 daily tasks and 2 achievements it picks the daily tasks. If all counts are zero, the
// current tab stays.
void UIHomePageAward::openTabWithRewards() {
    for (const Tab tab : {Tab::Gains, Tab::DailyTasks, Tab::Achievements}) {
        if (waitingOn(tab) != 0) {
            switchTo(tab);
            return;
        }
    }
}

void UIHomePageAward::menuStandardCallback(MenuItem* sender) {
    switchTo(static_cast<Tab>(sender->tag()));
}

void UIHomePageAward::markTab(Tab tab) {
    for (const auto& [each, controls] : tabs_)
        controls.button->setSelected(each == tab);
    const MenuItem* button = tabs_.at(tab).button;
    // Puts the marker on the middle of the button's left edge.
    highlight_->setPosition(button->position() - Point{button->width() / 2, 0});
}

// A tap on the tab already open only refreshes its marking; the lists, the scroll position and a
// waiting claim stay as they are.
void UIHomePageAward::switchTo(Tab tab) {
    markTab(tab);
    if (std::exchange(currentTab, tab) == tab)
        return;
    slideInRows = scrollToTop = true;
    // Its row belongs to the list that is about to go.
    forgetClaim();
    // With no claim remembered, this closes the waiting window, updates the badges, and rebuilds
    // and shows the lists for the new tab. If the claim were kept, its index would be applied to
    // the wrong list.
    serverMessageForGain();
}

// The button's tag is matched against the gain's Id; if no record has it, nothing opens.
void UIHomePageAward::OnGoPageCallback(MenuItem* sender) {
    if (const Gain* gain = game().gainTable.findIf([sender](const Gain& each) { return each.Id == sender->tag(); }))
        GoToPage(*gain);
}

// Refills both lists from the game's tables for the current tab. This discards the old order, so
// an index remembered from before means nothing afterwards, and the table on screen is stale until
// reloadData runs.
void UIHomePageAward::initDataSource() {
    claimableRows.clear();
    pendingRows.clear();
    switch (currentTab) {
        case Tab::Gains: initDataSourceForGain(); break;
        case Tab::Achievements: initDataSourceForAchievement(); break;
        case Tab::DailyTasks: initDataSourceForDaily(); break;
    }
}

void UIHomePageAward::initDataSourceForGain() {
    addToDataSource(GainTab::Gains);
}

void UIHomePageAward::initDataSourceForDaily() {
    addToDataSource(GainTab::DailyTasks);
}

// Gains and daily tasks share one table and are told apart by Type. Hidden records go into neither
// list and so take no row.
void UIHomePageAward::addToDataSource(GainTab type) {
    for (Gain& gain : game().gainTable) {
        if (gain.Type != type)
            continue;
        switch (gain.manageGainInfo()) {
            case GainDisplay::Claimable: claimableRows.emplace_back(&gain); break;
            case GainDisplay::Pending: pendingRows.emplace_back(&gain); break;
            case GainDisplay::Hidden: break;
        }
    }
}

void UIHomePageAward::initDataSourceForAchievement() {
    for (AchievementGain& achievement : game().achievementTable)
        (achievement.achievementState() ? claimableRows : pendingRows).emplace_back(&achievement);
}

void UIHomePageAward::reloadData() {
    // Sorting is needed after a settled claim too, because settleAchievement appends the finished
    // achievement to the end of the pending rows.
    for (std::vector<Row>* rows : {&claimableRows, &pendingRows})
        std::ranges::stable_sort(*rows, {}, idOf);
    if (claimableRows.empty())
        (currentTab == Tab::Gains ? game().gainsWaiting : game().achievementsWaiting) = false;

    table_->reloadData();
    // The exchange stands first so that the flag is cleared on whichever tab is open. Achievements
    // go back to the start only after a tab switch or on opening, so a claim further down keeps
    // its place; the other tabs return to the start each time.
    if (std::exchange(scrollToTop, false) || currentTab != Tab::Achievements)
        table_->scrollToStart();
    // Cleared after the table has reloaded, so that rows made later, while scrolling, appear in
    // place without sliding.
    slideInRows = false;
    NoGain();
}

void UIHomePageAward::setGainNumber() {
    for (const auto& [tab, controls] : tabs_) {
        controls.badge->setLabelString(std::to_string(waitingOn(tab)));
        controls.badge->setVisible(waitingOn(tab) > 0);
    }
}

void UIHomePageAward::NoGain() {
    emptyLabel_->setVisible(claimableRows.empty() && pendingRows.empty());
}

int UIHomePageAward::numberOfCellsInTableView(TableView& /*table*/) {
    // An empty tab still shows one row, a blank one.
    return std::max(static_cast<int>(claimableRows.size() + pendingRows.size()), 1);
}

Size UIHomePageAward::cellSizeForTable(TableView& /*table*/) {
    return {winSize().width - kBesideList, kRowHeight};
}

// Claimable rows come first and pending ones follow. With 3 claimable rows, index 4 is
// pendingRows[1]. An index beyond both lists is the blank row of an empty tab, and its cell
// carries no AwardRow.
Ref<TableCell> UIHomePageAward::tableCellAtIndex(TableView& table, int index) {
    auto cell = table.emptyCell();
    const auto place = static_cast<std::size_t>(index);
    if (place >= claimableRows.size() + pendingRows.size())
        return cell;
    const bool claimable = place < claimableRows.size();
    const Row& entry = claimable ? claimableRows[place] : pendingRows[place - claimableRows.size()];

    Ref<AwardRow> row;
    if (auto* const* gain = std::get_if<Gain*>(&entry)) {
        (*gain)->manageGainInfo();
        row = AwardRow::create(**gain, claimable, {this, &UIHomePageAward::OnGoPageCallback});
    } else {
        AchievementGain& achievement = *std::get<AchievementGain*>(entry);
        const bool complete = achievement.achievementState();
        // The state is asked for again here, so a row offers its claim only if it is in the
        // claimable list and still complete.
        row = AwardRow::create(achievement, claimable && complete);
    }
    if (slideInRows) {
        // The row starts one window width to the right, and the delay grows with its index, so the
        // rows arrive one after another from the top.
        row->setPositionX(winSize().width);
        row->runAction(act::sequence(
            {act::delay(kSlideDelayPerRow * static_cast<float>(index)), act::moveTo(kSlideSeconds, {0, 0})}));
    }

    cell->add(row, {.tag = kRowTag});
    return cell;
}

void UIHomePageAward::tableCellTouched(TableCell& cell, Point /*inCell*/) {
    // While a stamp comes down, the rows on screen are ahead of the list by one.
    const AwardRow* row = cell.childByTag<AwardRow>(kRowTag);
    if (!row || !row->isClaimable() || cell.index() >= std::ssize(claimableRows))
        return;
    UIWaitingWindow::CreateWaitingWindow();
    // The index stays right only while claimableRows keeps its order, so nothing may sort or
    // refill the list before the reply unless the claim is forgotten.
    selectedRow = cell.index();
    const Row& claimed = claimableRows[static_cast<std::size_t>(cell.index())];
    // The std::get calls rely on each tab's list holding a single kind of record: Gain for gains
    // and daily tasks, AchievementGain for achievements. A mismatch would throw.
    switch (currentTab) {
        case Tab::Gains: service().saveGain(std::get<Gain*>(claimed)->Des); break;
        case Tab::Achievements: service().saveAchievementGain(AchievementGain::stateKey(idOf(claimed))); break;
        case Tab::DailyTasks: service().saveDailyGain(std::get<Gain*>(claimed)->Des); break;
    }
}

// The exchange empties selectedRow at once, so one claim is confirmed by one message. Any further
// message counts as plain news and only refreshes the page.
void UIHomePageAward::serverMessageForGain() {
    UIWaitingWindow::CloseWaitingWindow();
    setGainNumber();
    const std::optional<int> claimed = std::exchange(selectedRow, std::nullopt);
    if (claimed)
        showNotice(text(LobbyText::Claimed));

    // Plain news and gains rebuild the lists from the table. A claimed daily task just loses its
    // row. An achievement may stay on screen for its stamp, and then the reload is left to the
    // timer.
    if (!claimed || currentTab == Tab::Gains)
        initDataSource();
    else if (currentTab == Tab::DailyTasks)
        claimableRows.erase(claimableRows.begin() + *claimed);
    else if (settleAchievement(*claimed))
        return;
    reloadData();
}

// Updates the lists for a claimed achievement and, if its row is visible, starts the stamp. On
// false the caller must reload at once, since no timer has been set.
bool UIHomePageAward::settleAchievement(int row) {
    const auto entry = claimableRows.begin() + row;
    AchievementGain& achievement = *std::get<AchievementGain*>(*entry);
    achievement.achievementState();
    // At the top level, or once the level has caught up with the completed count, nothing is left
    // to claim and the row becomes pending. Level 2 of 2 completed moves; level 1 of 3 stays
    // claimable for the next step.
    if (achievement.level == AwardRow::kTopLevel || achievement.level == achievement.completedCount) {
        pendingRows.push_back(*entry);
        // The entry is copied to the other list before this, because erasing invalidates the
        // iterator.
        claimableRows.erase(entry);
    }

    // The table has not reloaded yet, so the old index still finds the claimed row's cell, even
    // though the entry may have left claimableRows. There is no cell if the row is scrolled out of
    // view.
    const TableCell* cell = table_->cellAtIndex(row);
    if (!cell || achievement.level < 1)
        return false;
    cell->childByTag<AwardRow>(kRowTag)->stamp(achievement.level);
    // Timed by the page, because the row may scroll out of view meanwhile.
    scheduleOnce(&UIHomePageAward::reloadData, AwardRow::kStampSeconds);
    return true;
}

// Releases the two sheets that init loaded.
void UIHomePageAward::onExit() {
    GlobalData::RemoveResources(eResources::Awards);
    GlobalData::RemoveResources(eResources::Other);
    Layer::onExit();
}

}  // namespace kvor

/*
 * Handles the replies that concern the home page and its neighbours: new mail, announcements,
 * service information and new battle reports. The handlers look up which screens are open and
 * adapt to them, so the same reply may fill a page, mark the menu bar or change nothing visible.
 * Announcements are first filtered for the start screen or the game, then kept in the game's state
 * and handed to a popup.
 */
#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/UIHomePage.h"
#include "home/bars/menuControll.h"
#include "home/other/UIother.h"
#include "home/social/CAnnouncement.h"
#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr int kNoNewsText = 31048;
constexpr float kSupportFontSize = 22;

// Takes its text by value, because removeSymbol changes its argument in place and the reply's
// fields are const.
std::string unescaped(std::string value) {
    GlobalData::removeSymbol(value);
    return value;
}

/// Those for the start screen, or those for the game. An entry without a title is skipped.
std::vector<TAnnouncement> readAnnouncements(const std::vector<Fields>& entries, bool forStartScreen) {
    std::vector<TAnnouncement> announcements;
    for (const Fields& entry : entries) {
        // The sign of the second field tells the two groups apart: kind -1 is kept for the start
        // screen and skipped in the game, kind 0 or 1 the other way round.
        if (entry.size() < 3 || (entry.number(1) < 0) != forStartScreen)
            continue;
        announcements.push_back({.id = entry.number(0),
                                 .kind = entry.number(1),
                                 .title = unescaped(entry.text(2)),
                                 .text = entry.size() > 3 ? unescaped(entry.text(3)) : "-"});
    }
    return announcements;
}

void showAnnouncements(const std::vector<Fields>& entries) {
    Scene& scene = runningScene();
    const bool atStart = scene.childByTag(Tag::StartScreen) != nullptr;
    const bool atHome = scene.childByTag(UIHomePage::kSceneTag) != nullptr;
    // On other screens the stored announcements stay as they were.
    if (!atStart && !atHome && !scene.childByTag(UIother::kSceneTag))
        return;

    game().announcements = readAnnouncements(entries, atStart);
    if (!game().announcements.empty()) {
        const auto popup = CAnnouncement::create();
        popup->InitData(game().announcements);
        scene.add(popup, {.at = winSize().at(0.5f, 0.55f), .z = ZOrder::Popup});
    } else if (!atStart && !atHome) {
        // Only UIother is left at this point, so the player is told there that nothing is new,
        // while the start screen and the home page stay quiet.
        showNotice(text(kNoNewsText));
    }
}

}  // namespace

int Service::menuOK(const ServiceMessage& reply) {
    if (!checkResult(reply))
        return kFailed;
    const int newMails = reply.number("newMailNum");
    // An open UIother gets every count, zero included; the menu bar is marked only for a count
    // above zero.
    if (auto* page = findScreen<UIother>())
        page->SetNewMailNumDisplay(newMails);
    else if (auto* bar = findScreen<menuControll>(); bar && newMails > 0)
        bar->setMailShow();
    return kApplied;
}

int Service::announcementOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    const std::vector<Fields> entries = reply.records("data", ";", "|");
    showAnnouncements(entries);

    // A login without news goes straight on to the rewards that wait.
    GlobalData& data = game();
    // One kind of waiting reward is enough. The award tab opens only if the reply has no entries,
    // the home page is open and awardTabPending is set.
    const bool rewardsWait = data.gainCount != 0 || data.achievementCount != 0 || data.dailyTaskCount != 0;
    if (!entries.empty())
        data.awardTabPending = false;
    else if (auto* home = findScreen<UIHomePage>(); home && data.awardTabPending && rewardsWait)
        home->menuAwardCallBack();
    return kApplied;
}

int Service::getServiceInfoOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    // "[n]" in the text stands for a line break: "a[n]b" becomes two lines. This has to happen
    // before GetRichText builds the node.
    const std::string content = GlobalData::ReplaceString(reply.text("content"), "\\[n\\]", "\n");
    const Ref<Node> lines = GetRichText(content, kSupportFontSize, Colors::White);
    lines->setAnchor(Anchor::Centre);
    // The box is created with an empty text, because the content goes in as a rich text node.
    showMessageBox({.title = reply.text("title"), .text = ""}, ZOrder::ServerError)->AddInfo(lines);
    return kApplied;
}

// Nothing is read from the reply; its arrival alone ends the waiting.
int Service::ServerListOK(const ServiceMessage& /*reply*/) {
    UIWaitingWindow::CloseWaitingWindow();
    return kApplied;
}

int Service::NewReportOK(const ServiceMessage& /*reply*/) {
    // The flag is set on every screen, but the dot is left out while the arena is open.
    game().hasNewReport = true;
    if (auto* bar = findScreen<menuControll>(); bar && !findScreen(ScreenKey::Arena))
        bar->showTournamentDot();
    return kApplied;
}

int Service::noticeOK(const ServiceMessage& reply) {
    return checkResult(reply) ? kApplied : kFailed;
}

}  // namespace kvor

// What reaches every player: chat lines, broadcasts and the ranking.

#include "core/GlobalData.h"
#include "core/Screens.h"
#include "core/player/UserInfo.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/UIHomePage.h"
#include "home/bars/menuControll.h"
#include "home/other/UIother.h"
#include "home/social/UIRankingList.h"
#include "modes/arena/UIPK.h"
#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr std::size_t kMostChatLines = 300;
constexpr int kPlacesWithPortrait = 3;

// The fields are the rank's id, the glory and the place, in this order. A rank that the table
// lacks, or one of level 0, leaves the old rankName standing.
void readOwnStanding(const Fields& standing, UserInfo& player) {
    if (const XmlRank* rank = game().rankTable.find(standing.number(0)); rank && rank->Level > 0)
        player.rankName = rank->RankName;
    player.glory = standing.number(1);
    player.rankNum = standing.number(2);
}

std::vector<TRankingList> readRanking(const std::vector<Fields>& entries) {
    std::vector<TRankingList> rows;
    for (const Fields& entry : entries) {
        // The place follows from the position in the reply: the first entry, read while rows is
        // empty, gets 1. An unknown rank still gives a row, with an empty name and rankId 0, so
        // the places after it don't shift. Places 1 to 3 take their portrait from field 5, and
        // later ones get 0.
        const int place = static_cast<int>(rows.size()) + 1;
        const XmlRank* rank = game().rankTable.find(entry.number(1));
        rows.push_back({.place = place,
                        .name = entry.text(0),
                        .rankName = rank ? rank->RankName : "",
                        .rankId = rank ? rank->Level : 0,
                        .points = entry.number(2),
                        .trend = entry.number(3),
                        .portraitCardId = place <= kPlacesWithPortrait ? entry.number(5) : 0});
    }
    return rows;
}

void openRankingList() {
    auto* bar = findScreen<menuControll>();
    // The exchange comes first in the condition, so the flag is cleared even when no menu bar is
    // found.
    if (std::exchange(game().rankFromArena, false) && bar)
        bar->menuOtherCallBack();
    if (auto* page = findScreen<UIother>()) {
        page->SetLayerVisible(false);
        page->add(UIRankingList::create(), {.z = 1});
    }
}

}  // namespace

int Service::chatOK(const ServiceMessage& reply) {
    auto& lines = game().chatLines;
    lines.push_back({.userName = reply.text("userName"), .content = reply.text("content")});
    // Works on the stored line in place, so it must run before the home page reloads its chat.
    GlobalData::removeSymbol(lines.back().content);
    // One line is added per reply, so dropping a single old one is enough to hold the limit.
    if (lines.size() > kMostChatLines)
        lines.pop_front();
    if (auto* home = findScreen<UIHomePage>())
        home->ReloadChat();
    return kApplied;
}

int Service::broadcastOK(const ServiceMessage& reply) {
    using Type = TDrawCardBoardcast::Type;
    auto& queue = game().broadcastQueue;
    if (reply.number("type") == static_cast<int>(Type::System)) {
        // System messages go before all news of draws.
        queue.insert(std::ranges::find(queue, Type::Draw, &TDrawCardBoardcast::type),
                     {.type = Type::System, .content = reply.text("content")});
    } else {
        queue.push_back({.type = Type::Draw,
                         .userName = reply.text("userName"),
                         .drawKind = reply.number("drawType"),
                         .cardRarity = reply.number("cardRarity"),
                         .cardId = reply.number("cardID")});
    }
    game().LoopBroadcast();
    return kApplied;
}

int Service::rankOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    // The own standing is optional; without "self" the player keeps the earlier values, and the
    // list is read all the same.
    if (UserInfo* player = ownPlayer(); player && reply.has("self"))
        readOwnStanding(reply.list("self", "|"), *player);
    game().rankingList = readRanking(reply.records("list", ";", "|"));

    // The flag is true after each reply. If it was true before, the ranking list opens; if it was
    // false, the reply only feeds an open UIPK page, and the next reply opens the list unless the
    // flag is cleared in between.
    if (std::exchange(game().rankListRequested, true))
        openRankingList();
    else if (UIPK* page = UIPK::find())
        page->SetRankInfo();
    return kApplied;
}

}  // namespace kvor

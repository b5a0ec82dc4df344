/*
 * Works out the shared facts of the arena pages: the time left until the daily settlement, the
 * reward band of the own place, rank badges and the age of a report, besides sending the battle
 * request and the warning about ending protection. The functions keep nothing between calls. They
 * read the current clock, the rank table and the own player, so a result goes stale and callers
 * ask again when they need it fresh.
 */
#include "modes/arena/ArenaCommon.h"

#include "core/player/UserInfo.h"
#include "core/text/Duration.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "server/Service.h"

namespace kvor {
namespace {

enum class ArenaText {
    BreakProtection = 20235,
    Hours = 30011,
    Minutes = 30012,
    JustNow = 30014,
    MinutesAgo = 30015,
    HalfAnHourAgo = 30016,
    HoursAgo = 30017,
    DaysAgo = 30018,
    GoAhead = 31042,
};

constexpr auto kBadgeFrame = "1h002.png";
constexpr Point kBadgeFromCentre{0, -5};
constexpr int kSettlementHour = 18;
constexpr int kHalfHourMinutes = 30;

std::time_t secondsToSettlement() {
    const std::time_t present = now();
    std::tm local{};
    localtime_r(&present, &local);
    // Counts down to 18:00 local time. At 17:30:00 this is 1 hour less 30 minutes, so 30 minutes;
    // at 20:15:00 it is minus 2:15, and the added day makes 21:45. At exactly 18:00:00 it is 0,
    // which also becomes a full day.
    const std::time_t left = (kSettlementHour - local.tm_hour) * kHour - local.tm_min * kMinute - local.tm_sec;
    return left > 0 ? left : left + kDay;
}

}  // namespace

void requestArenaBattle(std::int64_t opponentId) {
    UIWaitingWindow::CreateWaitingWindow();
    service().newTournament(opponentId);
}

void askToBreakProtection(const std::string& title, MenuCallback onButton, Ordinal z) {
    showMessageBox({.title = title,
                    .text = text(ArenaText::BreakProtection),
                    .buttons = {text(Text::Cancel), text(ArenaText::GoAhead)},
                    .onButton = std::move(onButton)},
                   z);
}

Ref<Sprite> makeRankBadge(int level) {
    auto frame = Sprite::create(kBadgeFrame);
    if (game().rankTable.find(level)) {
        frame->add(Sprite::create(format("artresource/Icon/b/lv%d.png", level)),
                   {.at = frame->contentSize().centre() + kBadgeFromCentre});
    }
    return frame;
}

const TRankRewardTable* ownRewardBand() {
    const UserInfo& player = *ownPlayer();
    // Both ends of a band belong to it, and the first match wins.
    const auto band = std::ranges::find_if(player.rankRewards, [&player](const TRankRewardTable& each) {
        return each.rankFrom <= player.rankNum && player.rankNum <= each.rankTo;
    });
    // The pointer leads into the player's own list, so it must not outlive a change to that list.
    return band == player.rankRewards.end() ? nullptr : &*band;
}

std::string timeToSettlement() {
    const std::time_t left = secondsToSettlement();
    if (left >= kHour)
        return std::to_string(left / kHour) + text(ArenaText::Hours);
    // Raised to one minute first, so the last 59 seconds read as 1 and not 0.
    return std::to_string(std::max(left, kMinute) / kMinute) + text(ArenaText::Minutes);
}

std::string ageText(std::time_t seconds) {
    if (seconds >= kDay)
        return std::to_string(seconds / kDay) + text(ArenaText::DaysAgo);
    if (seconds >= kHour)
        return std::to_string(seconds / kHour) + text(ArenaText::HoursAgo);
    const std::time_t minutes = seconds / kMinute;
    // Minutes 31 to 59 share this text; 2 to 30 are shown as a number, and 0 and 1 count as just
    // now.
    if (minutes > kHalfHourMinutes)
        return text(ArenaText::HalfAnHourAgo);
    return minutes <= 1 ? text(ArenaText::JustNow) : std::to_string(minutes) + text(ArenaText::MinutesAgo);
}

}  // namespace kvor

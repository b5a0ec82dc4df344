/*
 * Applies the arena replies: the overview data with its page, the start and result of a fight, and
 * the protection time. The overview reply rebuilds the player's reports and enemies from nested
 * lists. Both replies that name an opponent go through meetOpponent, which sets up the other side.
 * A result reply updates glory, money, exp and rank on the player and gathers the amounts for the
 * end screen on the way, so its steps depend on their order.
 */
#include <optional>

#include "battle/result/UIFightEnd.h"
#include "core/platform/AnalyticsTexts.h"
#include "core/platform/TalkingDataManager.h"
#include "core/player/UserInfo.h"
#include "core/player/userManager.h"
#include "home/bars/menuControll.h"
#include "modes/arena/UIPK.h"
#include "modes/arena/UIPKDisplay.h"
#include "modes/arena/UISearchLayer.h"
#include "server/Service.h"
#include "server/replies/FightReplySupport.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

/// In place of an amount on the result screen.
constexpr int kNoMoneyReported = -1;
// Negative, like its neighbour, so that neither can be mistaken for a gained amount, which is 0 or
// more.
constexpr int kNoMoneyBefore = -2;
constexpr int kNoStars = -1;

TReportInfo readReport(const Fields& entry) {
    // Positions in the "|" list. Field 5 is skipped, so the opponent's id is field 7, the portrait
    // 8 and the rank level 9.
    enum { Time, Attacker, Defender, Won, Glory, State = 6, OpponentId, Portrait, RankLevel };
    // Whatever is not "old" counts as new, even a missing state. The opponent is the defender if
    // the attacker bears the own user name, and otherwise the attacker.
    return {.isNew = entry.text(State) != "old",
            .opponentName = entry.text(entry.text(Attacker) == game().userName ? Defender : Attacker),
            .time = entry.number64(Time),
            .won = entry.number(Won) != 0,
            .gloryChange = entry.number(Glory),
            .opponentId = entry.number64(OpponentId),
            .portraitCardId = entry.number(Portrait),
            .rankLevel = entry.text(RankLevel)};
}

/// An opponent is kept only with the leader of its team, the first card of field 6 that is one.
std::optional<TEnemyInfo> readEnemy(const Fields& entry) {
    enum { UserId, Name, Team = 6, FieldCount };
    // FieldCount is 7, one past the team field, so an entry that ends before its team is left out.
    if (entry.size() < FieldCount)
        return std::nullopt;
    const Fields cards = entry.list(Team, "$");
    // A card counts as a leader if its id starts with the digit 1: "205$1012$1033" gives 1012.
    const auto leader = std::ranges::find_if(cards, [](const std::string& card) { return card.starts_with('1'); });
    if (leader == cards.end())
        return std::nullopt;
    // The id travels in 32 bits here.
    return TEnemyInfo{
        .userId = entry.number(UserId), .name = entry.text(Name), .leaderCardId = GlobalData::string2int(*leader)};
}

void readArenaData(const ServiceMessage& reply, UserInfo& player) {
    player.arenaX = reply.number("X");
    player.arenaY = reply.number("Y");
    player.rankNum = reply.number("rankNum");
    // The name stays as it was when the reply has none, unlike the numbers around it, which then
    // become 0.
    if (reply.has("rank"))
        player.rankName = reply.text("rank");
    player.glory = reply.number("glory");
    player.pkPoints = reply.number("tournamentNum");
    // The reply gives a remaining time; adding now makes it a fixed moment, so 30 seconds at time
    // 1000 are stored as 1030.
    player.nextPkPointTime = now() + reply.number("deltaSec");
    player.pkPointInterval = reply.number("CD");
    player.needPKEnergy = reply.number("needPKEnergy");

    // Reports and enemies are replaced as a whole, so a reply without these lists leaves them
    // empty.
    player.reports.clear();
    for (const Fields& entry : reply.records("message", ";", "|"))
        player.reports.push_back(readReport(entry));
    player.enemies.clear();
    for (const Fields& entry : reply.records("users", ";", "|")) {
        if (auto enemy = readEnemy(entry))
            player.enemies.push_back(std::move(*enemy));
    }
}

void meetOpponent(const std::string& name, int level) {
    // A side of the own name would replace the own player.
    he = name == me ? kComputerSide : name;
    logInfo("Arena opponent: %s", he.c_str());
    userManager::getSingle()->init(he).setLevel(level);
}

/// Gives the amount for the result screen.
int applyMoney(const ServiceMessage& reply, UserInfo& player) {
    // Without this check a reply that leaves out the money would set the balance to 0.
    if (!reply.has("money"))
        return kNoMoneyReported;
    // Must be read before setMoney, as the gain is worked out from the two balances.
    const int before = player.getMoney();
    player.setMoney(reply.number("money"));
    // The new balance is already set here; just the amount and its analytics entry are left out.
    if (before == 0)
        return kNoMoneyBefore;
    // The reply carries a total, so going from 500 to 620 gives 120. The subtraction is done in 64
    // bits and the result then brought back to an int.
    const int gained = saturatingSum(std::abs(std::int64_t{player.getMoney()} - before), 0);
    if (gained != 0)
        TalkingDataManager::shared()->onReward(gained, RewardReason::kTournamentMoney);
    return gained;
}

/// Tells whether the rank rose.
bool applyRank(const ServiceMessage& reply, UserInfo& player) {
    // Stores the new level and hands back the old one in one step, so a change from 3 to 4 returns
    // true and an unchanged level false.
    const int before = std::exchange(player.rankLevel, reply.number("rankLevel"));
    // A level that the rank table does not know keeps the previous name.
    if (const XmlRank* rank = game().rankTable.find(player.rankLevel))
        player.rankName = rank->RankName;
    return player.rankLevel > before;
}

LevelChange applyProgress(const ServiceMessage& reply, UserInfo& player) {
    // A total that replaces the old exp, so nothing is added or carried over a threshold here.
    player.exp = reply.number("exp");
    applyEnergy(reply, "beforEnery");
    // The level path needs all four values. If one is missing, the level and upExp stay as they
    // are and the energy alone is applied.
    if (reply.has("curEnergy") && reply.has("MaxEnergy") && reply.has("level") && reply.has("upExp")) {
        player.upExp = reply.number("upExp");
        return applyLevelUp(reply, "level");
    }
    applyEnergy(reply, "curEnergy");
    return {};
}

void applyProtection(const ServiceMessage& reply) {
    // A time before the epoch is garbled, and protects nothing.
    if (reply.has("AvoidWarTime"))
        ownPlayer()->avoidWarTime = std::max<std::int64_t>(reply.number64("AvoidWarTime"), 0);
}

}  // namespace

int Service::tournamentInfoOK(const ServiceMessage& reply) {
    if (!finishRequest(reply) || !ownPlayer())
        return kFailed;
    readArenaData(reply, *ownPlayer());
    // The bottom bar has to be there before the switch, which keeps the bar and banner and
    // replaces the page.
    if (!findScreen<menuControll>())
        showScreen(menuControll::create(), {.z = ZOrder::BottomBar});
    switchPage<UIPKDisplay>(Keep::BarAndBanner, {.z = ZOrder::ArenaPage});
    setCurrentPage(eUIController::Arena);
    return kApplied;
}

int Service::newTournamentOK(const ServiceMessage& reply) {
    // Closed before the checks, so that a refused request does not leave the search layer on the
    // screen.
    closeScreen<UISearchLayer>();
    if (!ownPlayer() || !finishBattleRequest(reply, ScreenKey::Arena))
        return kFailed;
    applyEnergy(reply, "curEnergy");
    std::vector<std::string> deck = reply.list("cards", "|").texts();
    // A "0" in the list is no card: "101|0|205" leaves 101 and 205.
    std::erase(deck, "0");
    meetOpponent(reply.text("otherName"), reply.number("otherLevel"));
    ownPlayer()->PrepareToPK(reply.number64("otherID"), deck);
    applyPushGain(reply);
    return kApplied;
}

int Service::tournamentResultOK(const ServiceMessage& reply) {
    if (!finishResultRequest(reply) || !ownPlayer())
        return kFailed;
    UserInfo& player = *ownPlayer();
    const int honour = reply.number("attackHonor");
    // The reply gives the size of the change and the locally kept battle outcome its sign: 10
    // honour adds 10 after a win and takes off 10 after a defeat.
    player.glory = saturatingSum(player.glory, game().battleWon ? honour : -std::int64_t{honour});
    player.winStreak = reply.number("winS");
    // Braced initializers run in the order written, so the money is applied before the progress.
    // Both calls change the player as well as give a value for the screen.
    const BattleRewards rewards{.exp = reply.number("gainExp"),
                                .money = applyMoney(reply, player),
                                .honour = honour,
                                .stars = kNoStars,
                                .levelChange = applyProgress(reply, player)};
    UIFightEnd::show(rewards, applyRank(reply, player));
    applyPushGain(reply);
    return kApplied;
}

int Service::tournamentFightOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    meetOpponent(reply.text("UserName"), reply.number("level"));
    applyPushGain(reply);
    return kApplied;
}

int Service::getAvoidWarTimeOK(const ServiceMessage& reply) {
    if (!finishRequest(reply) || !ownPlayer())
        return kFailed;
    applyProtection(reply);
    return kApplied;
}

int Service::BuyAvoidWarOK(const ServiceMessage& reply) {
    if (!finishRequest(reply) || !ownPlayer())
        return kFailed;
    applyProtection(reply);
    // A new balance and not a price, so it is set directly, and only if the reply has it.
    if (reply.has("gold"))
        ownPlayer()->setGold(reply.number("gold"));
    if (UIPK* page = UIPK::find())
        page->BuyTimeSuccess();
    return kApplied;
}

}  // namespace kvor

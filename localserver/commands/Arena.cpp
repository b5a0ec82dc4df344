/*
 * Runs the arena: its overview, the ranking, fights and bought protection. A fight takes two
 * requests. The challenge checks both sides, charges the attacker and stores the opponent in
 * runningAgainst; the result request takes that opponent out again and settles glory and reports
 * for both players. Those reports, kept newest first, later feed the overview and the trend shown
 * in the ranking.
 */
#include "localserver/commands/Arena.h"

#include <algorithm>
#include <array>

#include "localserver/commands/Campaign.h"
#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

constexpr int kArenaLevel = 10;
constexpr int kEnergyCost = 2;
constexpr int kGloryForWin = 20;
constexpr int kGloryForDefence = 5;
constexpr int kGloryForLoss = 8;
constexpr int kMoneyForWin = 2000;
constexpr int kExpForWin = 20;
constexpr int kBadgesForWin = 2;
constexpr std::size_t kNearestOpponents = 5;
constexpr std::size_t kReportsKept = 20;
constexpr std::size_t kRankingRows = 50;
// Indexed by the client's option less 1: options 1, 2 and 3 last 3, 8 and 24 hours.
constexpr std::array kProtections = {3 * kHour, 8 * kHour, 24 * kHour};
constexpr int kGoldPerProtectionStep = 100;

// The attacker's name goes first and the defender's second, whichever of them is asking. The won
// flag and the glory are always from the asking player's side.
std::string reportEntry(Request& request, const Report& report) {
    const Player opponent = request.peek(report.opponent);
    const std::string& own = request.me().name;
    return fields('|', wireTime(report.time), report.attacked ? own : opponent.name,
                  report.attacked ? opponent.name : own, report.won, report.glory, 0, report.seen ? "old" : "new",
                  opponent.id, opponent.leader(), request.tables.rankFor(opponent.arena.glory));
}

/// The place to climb to for a better daily reward, and that reward.
void describeNextBand(const Tables& tables, int place, Message& reply) {
    for (const auto& [lastPlace, band] : tables.rankRewards) {
        // At place 30, bands ending at 1 and 10 qualify and one ending at 50 does not. At place 1
        // none does, and the reply has neither X nor Y.
        if (lastPlace > 0 && lastPlace < place)
            reply.set("X", lastPlace).set("Y", band.number("GainGold"));
    }
}

void describeArena(Request& request) {
    Player& me = request.me();
    Arena& arena = me.arena;
    const int place = placeOnLadder(request, me.id);
    // The client lists them from the bottom up.
    const std::vector<Report> oldestFirst(arena.reports.rbegin(), arena.reports.rend());
    Message& reply = request.reply();
    describeNextBand(request.tables, place, reply);
    reply.set("rankNum", place)
        .set("rank", request.tables.ranks.get(request.tables.rankFor(arena.glory)).text("RankName"))
        .set("glory", arena.glory)
        .set("tournamentNum", arena.points)
        .set("deltaSec", arena.pointsCountedAt + kArenaPointInterval - request.now)
        .set("CD", kArenaPointInterval)
        .set("needPKEnergy", kEnergyCost)
        .set("message", join(';', oldestFirst, [&](const Report& report) { return reportEntry(request, report); }));
    // Marked after the reply's text is built, so a report shows as new once and as old from the
    // next request on.
    for (Report& report : arena.reports)
        report.seen = true;
}

void listRanking(Request& request) {
    const Player& me = request.me();
    auto ladder = request.world.store.ladder();
    // The minimum matters because resize would otherwise pad a short ladder with empty ids.
    ladder.resize(std::min(ladder.size(), kRankingRows));
    const auto row = [&](PlayerId id) {
        const Player player = request.peek(id);
        // The front report is the newest, so the trend is 1 after a won fight, -1 after a lost one
        // and 0 without reports.
        const int trend = player.arena.reports.empty() ? 0 : player.arena.reports.front().won ? 1 : -1;
        return fields('|', player.name, request.tables.rankFor(player.arena.glory), player.arena.glory, trend,
                      player.level, player.leader());
    };
    // The player's own place comes from the whole ladder, so it is right even beyond the rows that
    // are listed.
    request.reply()
        .set("self",
             fields('|', request.tables.rankFor(me.arena.glory), me.arena.glory, placeOnLadder(request, me.id)))
        .set("list", join(';', ladder, row));
}

// Protection ends at the very second stored, and a stored 0 means none.
bool isProtected(const Player& player, Time now) {
    return now < player.arena.protectedUntil;
}

/// One of the players nearest in glory who can be attacked.
PlayerId findOpponent(Request& request) {
    const Player& me = request.me();
    // Sorted by the gap in glory, with players at equal gaps all kept. For a player with 100
    // glory, others with 90 and 110 both stand at 10.
    std::multimap<int, PlayerId> byDistance;
    for (const PlayerId id : request.world.store.ladder()) {
        const Player other = request.peek(id);
        if (id != me.id && other.level >= kArenaLevel && other.leader() != 0 && !isProtected(other, request.now))
            byDistance.emplace(std::abs(other.arena.glory - me.arena.glory), id);
    }
    require(!byDistance.empty(), Code::NoOpponent);
    const int nearest = static_cast<int>(std::min(byDistance.size(), kNearestOpponents));
    // Chooses among at most five candidates. With three of them the roll is bounded by 0 and 2,
    // which keeps the iterator inside the map.
    return std::next(byDistance.begin(), request.world.roll(0, nearest - 1))->second;
}

void challenge(Request& request) {
    Player& me = request.me();
    require(me.level >= kArenaLevel, Code::LevelTooLow);
    require(me.arena.points > 0, Code::LimitReached);
    // An otherID of 0 asks for an opponent to be found; any other value names one.
    const PlayerId named = request.number("otherID");
    const Player other = request.peek(named != 0 ? named : findOpponent(request));
    require(other.id != me.id && other.leader() != 0, Code::NoOpponent);
    // A named opponent has not passed findOpponent's filter, so protection is checked here as
    // well.
    require(!isProtected(other, request.now), Code::OpponentProtected);

    spendEnergy(request, kEnergyCost);
    --me.arena.points;
    // Attacking gives up the attacker's own protection, including any bought time that is left.
    me.arena.protectedUntil = 0;
    me.arena.runningAgainst = other.id;
    request.reply()
        .set("curEnergy", me.energy)
        .set("cards", join('|', other.team(other.attackTeam)))
        .set("otherID", other.id)
        .set("otherName", other.name)
        .set("otherLevel", other.level);
}

/// Moves the player's glory, never below 0, and returns by how much.
int settle(Player& player, Report report, int gloryForWin) {
    // A loss costs 8 glory but no more than the player has: with 5 left it costs 5 and leaves 0.
    // The report holds the amount without a sign, and so does the returned value.
    report.glory = report.won ? gloryForWin : std::min(kGloryForLoss, player.arena.glory);
    player.arena.glory += report.won ? report.glory : -report.glory;

    auto& reports = player.arena.reports;
    reports.insert(reports.begin(), report);
    // New reports go in at the front, so trimming to 20 drops the oldest.
    reports.resize(std::min(reports.size(), kReportsKept));
    return report.glory;
}

void finishChallenge(Request& request) {
    Player& me = request.me();
    // Taking the opponent out lets each challenge be settled once: a repeated result finds 0 and
    // is refused. The id must also match the one the challenge stored.
    const PlayerId opponent = std::exchange(me.arena.runningAgainst, 0);
    require(opponent != 0 && opponent == request.number("defenseID"), Code::NotAvailable);

    const bool won = request.number("fightResult") != 0;
    const Time now = request.now;
    // The attacker's report starts as seen, since that player has just fought. The defender's is
    // not marked so and gets the opposite outcome, with 5 glory for a successful defence against
    // the attacker's 20.
    const int honour =
        settle(me, {.time = now, .opponent = opponent, .attacked = true, .won = won, .seen = true}, kGloryForWin);
    settle(request.player(opponent), {.time = now, .opponent = me.id, .won = !won}, kGloryForDefence);
    request.push(opponent, success("NewReportOK"));

    me.record(Deed::ArenaFought);
    me.arena.winStreak = won ? me.arena.winStreak + 1 : 0;
    if (won) {
        me.record(Deed::ArenaWon);
        me.receive({.money = kMoneyForWin});
        me.league.badges += kBadgesForWin;
    }

    const int exp = won ? kExpForWin : 0;
    Message& reply = request.reply();
    grantExp(me, exp, reply, "level");
    reply.set("attackHonor", honour)
        .set("money", me.money)
        .set("gainExp", exp)
        .set("exp", me.exp)
        .set("rankLevel", request.tables.rankFor(me.arena.glory))
        .set("winS", me.arena.winStreak);
}

void tellProtection(Request& request) {
    // 0 stands for no protection, not for a moment on the wire's clock.
    const Time until = request.me().arena.protectedUntil;
    request.reply().set("AvoidWarTime", until == 0 ? 0 : wireTime(until));
}

// The range check keeps option - 1 inside the table. Option 2 costs 200 gold and lasts 8 hours.
// Buying while protected is refused, so periods cannot be stacked.
void buyProtection(Request& request) {
    Player& me = request.me();
    const int option = request.number("type");
    require(option >= 1 && option <= std::ssize(kProtections), Code::BadRequest);
    require(!isProtected(me, request.now), Code::LimitReached);
    me.pay({.gold = option * kGoldPerProtectionStep});
    me.arena.protectedUntil = request.now + kProtections.at(option - 1);
    request.reply().set("AvoidWarTime", wireTime(me.arena.protectedUntil)).set("gold", me.gold);
}

}  // namespace

// A player who is not on the ladder gets the place after the last: 11 on a ladder of 10.
int placeOnLadder(Work& work, PlayerId player) {
    const auto ladder = work.world.store.ladder();
    return 1 + static_cast<int>(std::ranges::find(ladder, player) - ladder.begin());
}

void addArenaCommands(Commands& commands) {
    commands.signedIn.insert({
        {"tournamentInfo", describeArena},
        {"rank", listRanking},
        {"newTournament", challenge},
        {"tournamentResult", finishChallenge},
        {"getAvoidWarTime", tellProtection},
        {"BuyAvoidWar", buyProtection},
    });
}

}  // namespace localserver

/*
 * Works out which rewards a player sees and which of them are ready, without collecting any.
 * allRewards walks the reward table, picks a rule by the row's key and then adds the achievements.
 * A rule returns the state text for the client, whether the reward is ready, and the goods; an
 * empty Reward means there is nothing to offer. Earlier claims are read from two places:
 * player.claimed holds running counts, and player.today.claimed holds the day's marks.
 */
#include "localserver/commands/RewardRules.h"

#include <algorithm>
#include <array>

#include "localserver/commands/Arena.h"
#include "localserver/commands/Payment.h"

namespace localserver {
namespace {

constexpr int kArenaLevel = 10;
constexpr int kLevelsPerReward = 3;
constexpr int kMissionsPerReward = 6;
constexpr Time kArenaSettlement = 18 * kHour;
constexpr int kHeadquartersGift = 50;
constexpr CardId kFirstRechargeCard = 10003;

struct Meal {
    int from;
    int to;
};
constexpr std::array<Meal, 2> kMeals = {{{11, 14}, {18, 21}}};

/// A row of the reward table, seen by one player.
struct Row {
    Work& work;
    const Player& player;
    const Record& record;

    const std::string& key() const { return record.text("Des"); }
    int timesClaimed() const { return player.claimed.of(key()); }
    Time timeOfDay() const { return work.now - LocalTime(work.now).midnight; }
    Goods tableGoods() const {
        return {record.number("Diamond"), record.number("Money"), record.number("Fragment"),
                record.number("Energy"), record.number("CardID")};
    }
    // Looks at the day's mark alone and otherwise reports the reward as ready, so rules with a
    // further condition have to test it themselves.
    Reward onceADay(const std::string& state, const Goods& goods) const {
        return player.today.claimed.contains(key()) ? Reward{} : Reward{state, true, goods, key()};
    }
    Reward once(const std::string& state, bool ready, const Goods& goods) const {
        return timesClaimed() > 0 ? Reward{} : Reward{state, ready, goods};
    }
};

Reward dailyPay(const Row& row) {
    const Goods goods = row.tableGoods();
    return row.onceADay(fields('$', 1, goods.money + goods.gold), goods);
}

Reward rankSalary(const Row& row) {
    if (row.player.level < kArenaLevel)
        return {};
    const Record& rank = row.work.tables.ranks.get(row.work.tables.rankFor(row.player.arena.glory));
    const int money = rank.number("GainMoney");
    return row.onceADay(fields('$', 1, money, rank.text("RankName")), {.money = money});
}

Reward levelReward(const Row& row) {
    // The claim count picks the next step: with none claimed the target is level 3 for 26 gold and
    // 3000 money, with one claimed it is level 6.
    const int target = (row.timesClaimed() + 1) * kLevelsPerReward;
    const Goods goods{.gold = 20 + 2 * target, .money = 1000 * target};
    return {fields('$', row.player.level, target, goods.money, goods.gold, goods.fragments, goods.card),
            row.player.level >= target, goods};
}

Reward missionReward(const Row& row) {
    const int target = (row.timesClaimed() + 1) * kMissionsPerReward;
    // The series ends at the first target that the mission table does not have.
    if (!row.work.tables.missions.contains(target))
        return {};
    // Being at the target mission is not enough, the player must have gone past it. Target 6 pays
    // 52 gold, 3000 money and 30 fragments.
    const bool won = row.player.campaign.latestMission > target;
    const Goods goods{.gold = 40 + 2 * target, .money = 500 * target, .fragments = 5 * target};
    return {fields('$', target, won, goods.money, goods.gold, 0, goods.fragments, goods.card), won, goods};
}

Reward meal(const Row& row) {
    for (const Meal& meal : kMeals) {
        // The starting hour in the mark keeps the two meals apart, so taking the first does not
        // use up the second.
        const std::string mark = fields(' ', row.key(), meal.from);
        // Passes over meals that have ended or were taken today. At 15:00 the first is over, and
        // the second is shown with a wait of 3 hours.
        if (row.timeOfDay() >= meal.to * kHour || row.player.today.claimed.contains(mark))
            continue;
        const Time wait = std::max<Time>(meal.from * kHour - row.timeOfDay(), 0);
        const Goods goods = row.tableGoods();
        return {fields('$', wait == 0, meal.from, meal.to, wait / kHour, (wait % kHour + kMinute - 1) / kMinute,
                       goods.money, goods.gold, goods.energy, goods.fragments, goods.card),
                wait == 0, goods, mark};
    }
    return {};
}

/// The table's bands end at their key; the one under 0 takes every further place.
int goldForPlace(const Tables& tables, int place) {
    // lower_bound finds the first key that is not below the place: with bands ending at 10 and 50,
    // place 11 falls into the one ending at 50.
    const auto band = tables.rankRewards.lower_bound(place);
    return (band == tables.rankRewards.end() ? tables.rankRewards.get(0) : band->second).number("GainGold");
}

Reward arenaStanding(const Row& row) {
    // Offered from 18:00 until midnight, to players who have fought in the arena at least once,
    // not necessarily today.
    if (row.player.deeds.of(Deed::ArenaFought) == 0 || row.timeOfDay() < kArenaSettlement)
        return {};
    const int place = placeOnLadder(row.work, row.player.id);
    const int gold = goldForPlace(row.work.tables, place);
    return row.onceADay(fields('$', 1, place, gold), {.gold = gold});
}

Reward headquartersGift(const Row& row) {
    return row.once(fields('$', 1, kHeadquartersGift), true, {.gold = kHeadquartersGift});
}

Reward monthlyCard(const Row& row) {
    constexpr int kCollectable = 2;
    const int daysLeft = monthlyCardDaysLeft(row.player, row.work.now);
    const Goods goods = row.tableGoods();
    return daysLeft == 0 ? Reward{} : row.onceADay(fields('$', kCollectable, daysLeft, goods.gold), goods);
}

Reward firstRecharge(const Row& row) {
    return row.once(fields('$', 1, kFirstRechargeCard), row.player.deeds.of(Deed::Recharged) > 0,
                    {.card = kFirstRechargeCard});
}

Reward rechargeMilestone(const Row& row) {
    const Goods goods = row.tableGoods();
    // "Anim" holds the total that must have been recharged. completeOrder counts it in the items'
    // gold, without the bonus.
    return row.once(fields('$', goods.money, goods.gold, goods.energy, goods.fragments, goods.card),
                    row.player.deeds.of(Deed::Recharged) >= row.record.number("Anim"), goods);
}

template <Deed deed>
Reward dailyTask(const Row& row) {
    const int needed = row.record.number("Anim");
    // Capped so that five deeds for a task of three show as 3 of 3, and so that equality below
    // means the task is done.
    const int done = std::min(row.player.today.deeds.of(deed), needed);
    Reward reward = row.onceADay(fields('$', done, needed), row.tableGoods());
    // After a claim onceADay returns a reward that is not ready, and the && keeps it so even
    // though the task is still done.
    reward.ready = reward.ready && done == needed;
    reward.tab = RewardTab::DailyTasks;
    return reward;
}

// Maps a table row's key to its rule. allRewards passes over a row whose key has no entry here.
const std::map<std::string, Reward (*)(const Row&)> kRules = {
    {"loginGrainMoney", dailyPay},
    {"loginGrainGold", dailyPay},
    {"loginGrainRank", rankSalary},
    {"level", levelReward},
    {"mission", missionReward},
    {"energyGrain", meal},
    {"tournamentGrain", arenaStanding},
    {"fixGrain", headquartersGift},
    {"rechargeGainTime", monthlyCard},
    {"firstRecharge", firstRecharge},
    {"recharge1", rechargeMilestone},
    {"recharge2888", rechargeMilestone},
    {"DailyMission", dailyTask<Deed::MissionWon>},
    {"DailyDraw", dailyTask<Deed::CardDrawn>},
    {"DailyUpgrade", dailyTask<Deed::CardUpgraded>},
    {"DailyArena", dailyTask<Deed::ArenaFought>},
    {"DailyAction", dailyTask<Deed::ActionBattleWon>},
};

int progressIn(const std::string& measure, const Player& player) {
    static const std::map<std::string, Deed> deeds = {
        {"missionWins", Deed::MissionWon}, {"upgrades", Deed::CardUpgraded}, {"draws", Deed::CardDrawn},
        {"arenaWins", Deed::ArenaWon},     {"matchWins", Deed::MatchWon},    {"actionWins", Deed::ActionBattleWon},
        {"loginDays", Deed::LoginDay},     {"sales", Deed::CardSold},
    };
    if (measure == "level")
        return player.level;
    if (measure == "cardsCollected")
        return static_cast<int>(player.collected.size());
    if (measure == "missionStars") {
        int stars = 0;
        for (const auto& [mission, best] : player.campaign.stars.counts)
            stars += best;
        return stars;
    }
    // at() throws for a measure that is not in the map, so a new kind in the achievement table
    // needs an entry there or a branch above.
    return player.deeds.of(deeds.at(measure));
}

Reward achievement(const Record& record, const Player& player) {
    Reward reward{.key = "Achievement" + record.text("ID"), .tab = RewardTab::Achievements};
    // The claim count is also the index of the current stage, so the stages are offered one at a
    // time and in order.
    const int claimed = player.claimed.of(reward.key);
    const bool finished = claimed >= std::ssize(record.groups);
    // When all stages are claimed, the last one is shown again with 0 gold and not ready. back()
    // needs the record to have at least one stage.
    const Record& stage = finished ? record.groups.back() : record.groups[claimed];
    // An objective has the form "draws:50", first the measure for progressIn and then the target.
    const auto objective = split(stage.text("Obj"), ':');
    const int target = toNumber(objective.at(1));
    const int progress = std::min(progressIn(objective.at(0), player), target);
    reward.ready = !finished && progress == target;
    reward.goods.gold = finished ? 0 : stage.number("GainGold");
    reward.state = fields('$', reward.ready, claimed, reward.goods.gold, progress);
    return reward;
}

}  // namespace

std::vector<Reward> allRewards(Work& work, const Player& player) {
    std::vector<Reward> rewards;
    for (const auto& [id, record] : work.tables.rewards) {
        const Row row{work, player, record};
        // The key is set here for every rule, so even an empty Reward carries the key of its row.
        if (const auto rule = kRules.find(row.key()); rule != kRules.end())
            rewards.emplace_back(rule->second(row)).key = row.key();
    }
    for (const auto& [id, record] : work.tables.achievements)
        rewards.push_back(achievement(record, player));
    return rewards;
}

}  // namespace localserver

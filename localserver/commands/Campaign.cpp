/*
 * Handles the campaign requests, from playing a mission to resetting its daily attempts and
 * collecting an area's reward. beginMission charges the energy and notes the running mission;
 * finishMission accepts a win only for that mission. A sweep has no battle and repeats the win
 * part instead. Both paths go through collectWin, so loot, money and the day's win count are
 * booked alike, while the callers grant the experience. The functions after the unnamed namespace
 * also serve other battles and the login reply.
 */
#include "localserver/commands/Campaign.h"

#include <algorithm>

#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

constexpr int kAllStars = 3;
constexpr int kAreaRewardCollected = 2;
constexpr int kSweepLevel = 10;
constexpr int kFewestStarsForFragments = 3;
constexpr int kFragmentOdds = 60;
constexpr int kMostFragmentsPerWin = 3;
constexpr int kResetPriceStep = 20;
constexpr int kDearestReset = 100;

struct Loot {
    std::vector<CardId> cards;
    CardId fragmentCard = 0;
    int fragments = 0;
};

// A first clear with a FirstCard gives exactly that card and rolls nothing. A first clear without
// one falls through to the same random drop as a repeated win.
Loot rollLoot(Request& request, const Record& mission, bool firstClear) {
    Loot loot;
    if (const CardId prize = mission.number("FirstCard"); firstClear && prize != 0) {
        loot.cards.push_back(prize);
        return loot;
    }
    // The tutorial counts the player's spare cards, so chance gives none while it runs.
    if (request.me().guideIndex != kTutorialFinished)
        return loot;

    // The text holds a card and its odds: "205:40" passes 40 to the first roll for card 205. Only
    // when that roll fails can a card of at least three stars give one to three fragments, on a
    // second roll.
    const auto drop = splitNumbers(mission.text("RandomCard"), ':');
    const CardId card = drop.at(0);
    const bool isComposable = request.tables.cards.get(card).number("Rarity") >= kFewestStarsForFragments;
    if (request.world.chance(drop.at(1))) {
        loot.cards.push_back(card);
    } else if (isComposable && request.world.chance(kFragmentOdds)) {
        loot.fragmentCard = card;
        loot.fragments = request.world.roll(1, kMostFragmentsPerWin);
    }
    return loot;
}

/// Everything that a won or swept mission brings, experience aside.
Loot collectWin(Request& request, const Record& mission, bool firstClear) {
    Player& me = request.me();
    Loot loot = rollLoot(request, mission, firstClear);
    for (const CardId card : loot.cards)
        me.addCard(card);
    if (loot.fragments > 0)
        me.cardFragments[loot.fragmentCard] += loot.fragments;
    me.receive({.money = mission.number("Money")});
    me.record(Deed::MissionWon);
    // This is the count that requireAttempts subtracts, so a lost battle uses up none of the day's
    // attempts.
    ++me.today.missionWins[mission.number("ID")];
    return loot;
}

// Missions open in the order of their ids, and latestMission is the newest one open, not the
// newest one won. With an AttackNum of 5 and 3 wins today, 2 attempts pass and a sweep of 3 is
// refused.
void requireAttempts(const Player& player, const Record& mission, int attempts) {
    const int id = mission.number("ID");
    require(id <= player.campaign.latestMission, Code::NotAvailable);
    require(player.level >= mission.number("Level"), Code::LevelTooLow);
    require(attempts <= mission.number("AttackNum") - player.today.missionWins.of(id), Code::LimitReached);
}

void beginMission(Request& request) {
    Player& me = request.me();
    const int id = request.number("missionID");
    const Record& mission = request.tables.missions.get(id);
    requireAttempts(me, mission, 1);
    // The energy goes at the start, and a loss in finishMission gives none of it back.
    spendEnergy(request, mission.number("Energy"));

    me.campaign.runningMission = id;
    request.reply()
        .set("missionID", id)
        .set("energy", mission.number("Energy"))
        .set("rechargeCount", me.deeds.of(Deed::Recharged))
        .set("cardList", join('|', split(mission.text("Card"), ',')));
}

void finishMission(Request& request) {
    Player& me = request.me();
    const int id = request.number("missionID");
    const Record& mission = request.tables.missions.get(id);
    // Takes the note of the running mission away while comparing it, so one start pays for one
    // win: a second win report finds 0 here and is refused below.
    const bool wasRunning = std::exchange(me.campaign.runningMission, 0) == id;
    Message& reply = request.reply().set("missionID", id);
    if (request.number("isWin") == 0) {
        reply.set("exp", me.exp).set("curEnergy", me.energy);
        return;
    }
    // Stands after the branch for a loss, which grants nothing and is therefore answered whether
    // or not the mission was running.
    require(wasRunning, Code::NotAvailable);

    // Has to be read before latestMission moves on below, or no win would count as the first.
    const bool firstClear = id == me.campaign.latestMission;
    const int stars = starsFor(mission, request.number("round"));
    const Loot loot = collectWin(request, mission, firstClear);
    // The flag adds 1 or 0: a first win in mission 12 opens 13, and a repeated win leaves the
    // value alone.
    me.campaign.latestMission += firstClear;
    // A worse replay keeps the earlier stars, while the reply still tells the stars of this win.
    me.campaign.stars[id] = std::max(me.campaign.stars.of(id), stars);
    // Comes before the reply's "exp" is read, so that value already includes this win.
    grantExp(me, mission.number("Exp"), reply, "upLevel");

    reply.set("money", mission.number("Money"))
        .set("gainExp", mission.number("Exp"))
        .set("exp", me.exp)
        .set("star", stars)
        // The client shows a first clear as three stars, so only a real three-star one is marked.
        .set("isFist", firstClear && stars == kAllStars)
        .set("cards", join('|', loot.cards));
    if (loot.fragments > 0)
        reply.set("fragment", fields('$', loot.fragmentCard, loot.fragments));
}

// One run's text looks like "m$100|ex$20|cid$57". Passing false for the first clear keeps the
// one-time prize out of sweeps.
std::string sweepOnce(Request& request, const Record& mission) {
    const Loot loot = collectWin(request, mission, false);
    std::vector<std::string> items = {fields('$', "m", mission.number("Money")),
                                      fields('$', "ex", mission.number("Exp"))};
    for (const CardId card : loot.cards)
        items.push_back(fields('$', "cid", card));
    // Each fragment is an item of its own: two fragments of card 57 become "fid$57|fid$57", and
    // none adds nothing.
    items.insert(items.end(), loot.fragments, fields('$', "fid", loot.fragmentCard));
    return join('|', items);
}

void sweep(Request& request) {
    Player& me = request.me();
    const int id = request.number("missionID");
    const int count = request.number("sdNum");
    const Record& mission = request.tables.missions.get(id);
    require(count > 0, Code::BadRequest);
    require(me.level >= kSweepLevel, Code::LevelTooLow);
    // Stars exist only after a win, so this also keeps a mission that was never cleared from being
    // swept.
    require(me.campaign.stars.of(id) == kAllStars, Code::NotAvailable);
    // Checks the whole batch before anything is spent, so a sweep runs either in full or not at
    // all.
    requireAttempts(me, mission, count);
    me.pay({.energy = count * mission.number("Energy")});

    std::vector<std::string> runs;
    while (std::ssize(runs) < count)
        runs.push_back(sweepOnce(request, mission));
    // Counts on top of the MissionWon that collectWin records for each run.
    me.record(Deed::MissionSwept, count);
    Message& reply = request.reply().set("missionID", id).set("sdInfo", join(';', runs));
    // The experience of all the runs is granted in one sum, so the reply carries a single level-up
    // at most.
    grantExp(me, count * mission.number("Exp"), reply, "upLevel");
    // After a sweep the client keeps this value, so it has to include a level-up's refill.
    reply.set("beforEnery", me.energy);
}

void resetMission(Request& request) {
    Player& me = request.me();
    const int id = request.number("MissionID");
    require(me.today.missionWins.of(id) > 0, Code::NotAvailable);
    // The postfix increment hands over the count before this reset, so the day's first reset costs
    // 20 gold and leaves a count of 1.
    me.pay({.gold = resetPrice(me.today.missionResets[id]++)});
    // Dropping the day's wins gives back the mission's full number of attempts.
    me.today.missionWins.erase(id);
    request.reply().set("gold", me.gold).set("resetCount", me.today.missionResets.of(id));
}

void collectAreaReward(Request& request) {
    Player& me = request.me();
    const int area = request.number("growID");
    const int gold = request.tables.areas.get(area).number("GainGold");
    // Missions of other areas pass on the first condition; every mission of this area needs three
    // stars.
    for (const auto& [id, mission] : request.tables.missions)
        require(mission.number("GrowId") != area || me.campaign.stars.of(id) == kAllStars, Code::NotAvailable);
    // The insertion is test and mark in one: it fails when the area is already in the set.
    require(me.campaign.rewardedAreas.insert(area).second, Code::AlreadyClaimed);

    me.receive({.gold = gold});
    request.reply().set("growID", area).set("gold", gold);
}

}  // namespace

// Walks the stars, so only missions that were won appear, each as "m$5|a$2|r$1|s$3": id, today's
// wins, today's resets, best stars.
void describeCampaign(const Player& player, Message& reply) {
    const auto mission = [&](const auto& won) {
        const int id = won.first;
        return fields('|', fields('$', "m", id), fields('$', "a", player.today.missionWins.of(id)),
                      fields('$', "r", player.today.missionResets.of(id)), fields('$', "s", won.second));
    };
    const auto area = [](int id) { return fields('|', id, kAreaRewardCollected); };
    reply.set("latestM", player.campaign.latestMission)
        .set("mission", join(';', player.campaign.stars.counts, mission))
        .set("missionArea", join(';', player.campaign.rewardedAreas, area));
}

// A win is worth one star, plus one for each limit that the rounds stay within. With limits "8,5",
// a win in 9 rounds earns 1 star, in 6 rounds 2, and in 5 rounds 3.
int starsFor(const Record& battle, int rounds) {
    const auto limits = splitNumbers(battle.text("EvaluateNum"), ',');
    return 1 + static_cast<int>(std::ranges::count_if(limits, [&](int limit) { return rounds <= limit; }));
}

// Counts the resets already made: 0 costs 20, 3 costs 80, and from 4 on the price stays at 100.
int resetPrice(int resetsToday) {
    return std::min(kResetPriceStep * (resetsToday + 1), kDearestReset);
}

void spendEnergy(Request& request, int energy) {
    request.me().pay({.energy = energy});
    request.me().energyCountedAt = request.now;
}

// The energy is written before and after gainExp because a level-up refills it. Without a level-up
// the reply gets neither `levelKey` nor the new limits.
void grantExp(Player& player, int exp, Message& reply, const std::string& levelKey) {
    reply.set("beforEnery", player.energy);
    if (player.gainExp(exp))
        reply.set(levelKey, player.level)
            .set("MaxEnergy", player.maxEnergy())
            .set("upExp", player.expToNextLevel());
    reply.set("curEnergy", player.energy);
}

void addCampaignCommands(Commands& commands) {
    commands.signedIn.insert({
        {"beginMission", beginMission},
        {"grainMission", finishMission},
        {"grainMissionDozen", sweep},
        {"ResetMission", resetMission},
        {"grainMissionGrow", collectAreaReward},
    });
}

}  // namespace localserver

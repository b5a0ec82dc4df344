/*
 * Runs the action battles, whose wins are limited per group and day. A battle takes two requests:
 * the first checks the limits, takes the energy and notes the battle as running, and the second
 * clears that note and pays for a win. Battles belong to the group with the same MainType, while
 * wins and resets are counted per group in the player's data for today. A paid reset clears a
 * group's wins so that it can be fought again.
 */
#include "localserver/commands/Campaign.h"
#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

constexpr int kCardOddsPerDifficulty = 5;
constexpr int kFragmentsPerDifficulty = 3;

std::vector<int> battlesOfKind(const Tables& tables, int kind) {
    std::vector<int> ids;
    for (const auto& [id, battle] : tables.actionBattles) {
        if (battle.number("MainType") == kind)
            ids.push_back(id);
    }
    return ids;
}

// The first group with the battle's MainType is taken. A battle without one is refused, so callers
// can use the reference unchecked.
const Record& groupOf(const Tables& tables, const Record& battle) {
    for (const auto& [id, group] : tables.actionGroups) {
        if (group.number("MainType") == battle.number("MainType"))
            return group;
    }
    throw Refusal{Code::NotAvailable};
}

void listGroups(Request& request) {
    const Today& today = request.me().today;
    // The coming local midnight, sent alike for each group.
    const Time closing = wireTime(LocalTime(request.now).midnight + kDay);
    std::vector<std::string> groups;
    std::vector<std::string> drops;
    for (const auto& [id, group] : request.tables.actionGroups) {
        const int kind = group.number("MainType");
        const auto battles = battlesOfKind(request.tables, kind);
        groups.push_back(
            fields('$', kind, id, today.actionWins.of(id), today.actionResets.of(id), closing, join('|', battles)));
        // A group whose DropCard is 0 has no entry in the list of drops.
        if (const CardId card = group.number("DropCard"))
            drops.push_back(fields('$', kind, card));
    }
    request.reply().set("actionInfo", join(';', groups)).set("dropCards", join(';', drops));
}

// Picks a line-up by weight: with odds of 1 and 3 the second comes up three times in four. Without
// line-ups the index is 0 and at() throws.
const std::string& rollEnemies(World& world, const Record& battle) {
    std::vector<int> odds;
    for (const Record& lineUp : battle.groups)
        odds.push_back(lineUp.number("OddsNum"));
    return battle.groups.at(std::discrete_distribution<std::size_t>(odds.begin(), odds.end())(world.dice))
        .text("Card");
}

void beginBattle(Request& request) {
    Player& me = request.me();
    const int id = request.number("battleID");
    const Record& battle = request.tables.actionBattles.get(id);
    const Record& group = groupOf(request.tables, battle);
    require(me.level >= battle.number("Level"), Code::LevelTooLow);
    // Only wins count towards the limit, so a player may lose any number of times while the energy
    // lasts.
    require(me.today.actionWins.of(group.number("GrowId")) < group.number("AttackNum"), Code::LimitReached);
    spendEnergy(request, battle.number("Energy"));

    me.campaign.runningAction = id;
    request.reply()
        .set("battleID", id)
        .set("energy", battle.number("Energy"))
        .set("rechargeCount", me.deeds.of(Deed::Recharged))
        .set("cardList", join('|', split(rollEnemies(request.world, battle), ',')));
}

/// The card itself with luck, otherwise some of its fragments.
void rollDrop(Request& request, const Record& battle, Message& reply) {
    const CardId card = groupOf(request.tables, battle).number("DropCard");
    const int difficulty = battle.number("Difficulty");
    if (card == 0)
        return;
    // Harder battles have better odds: difficulty 3 passes 15 to chance().
    if (request.world.chance(kCardOddsPerDifficulty * difficulty)) {
        request.me().addCard(card);
        reply.set("cardID", card);
        return;
    }
    // Difficulty 2 gives 6 fragments plus a roll that starts at 1 and is bounded by 3.
    const int fragments = kFragmentsPerDifficulty * difficulty + request.world.roll(1, kFragmentsPerDifficulty);
    request.me().cardFragments[card] += fragments;
    reply.set("cardFragment", fields('$', card, fragments));
}

void finishBattle(Request& request) {
    Player& me = request.me();
    const int id = request.number("battleID");
    const Record& battle = request.tables.actionBattles.get(id);
    // The note is cleared whether the battle was won or lost, so a repeated win report finds
    // nothing running and is refused.
    const bool wasRunning = std::exchange(me.campaign.runningAction, 0) == id;
    Message& reply = request.reply().set("curEnergy", me.energy);
    // A loss is answered before the check for a running battle, so it is accepted even when none
    // was noted.
    if (request.number("isWin") == 0)
        return;
    require(wasRunning, Code::NotAvailable);

    const Goods reward{.money = battle.number("Money"), .fragments = battle.number("RwFragment")};
    me.receive(reward);
    me.record(Deed::ActionBattleWon);
    ++me.today.actionWins[groupOf(request.tables, battle).number("GrowId")];
    grantExp(me, battle.number("Exp"), reply, "upLevel");
    rollDrop(request, battle, reply);
    reply.set("money", reward.money)
        .set("fragment", reward.fragments)
        .set("exp", battle.number("Exp"))
        .set("star", starsFor(battle, request.number("round")));
}

void resetGroup(Request& request) {
    Player& me = request.me();
    const int group = request.number("groupID");
    require(me.today.actionWins.of(group) > 0, Code::NotAvailable);
    // The price depends on the resets already made today: the first passes 0 to resetPrice, the
    // second 1.
    const int price = resetPrice(me.today.actionResets[group]++);
    me.pay({.gold = price});
    // Removing the entry brings the win count back to 0. The reset count stays, so the next reset
    // is priced as a later one.
    me.today.actionWins.erase(group);
    request.reply().set("groupID", group).set("gold", price);
}

}  // namespace

void addActionBattleCommands(Commands& commands) {
    commands.signedIn.insert({
        {"action", listGroups},
        {"beginActionBattle", beginBattle},
        {"grainActionBattle", finishBattle},
        {"ResetActionNum", resetGroup},
    });
}

}  // namespace localserver

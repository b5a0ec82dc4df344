/*
 * Holds the rules for a player's balances, cards, teams, levels and the passing of time. `catchUp`
 * runs when a player is loaded for a transaction, so the other methods can take energy, arena
 * points and `today` as current. Methods that can refuse check first and change afterwards.
 */
#include "localserver/model/Player.h"

#include <algorithm>

#include "localserver/model/Refusal.h"

namespace localserver {
namespace {

constexpr int kMaxLevel = 60;
constexpr Time kEnergyInterval = 6 * kMinute;
constexpr int kFirstMaxEnergy = 100;
constexpr int kMaxEnergyPerLevel = 2;
constexpr int kFirstLevelExp = 25;
constexpr int kMoreExpPerLevel = 10;
constexpr int kLevelUpEnergy = 30;
constexpr int kLargestAmount = 999'999'999;

/// Adds a point per interval up to the maximum; the time that is left over keeps counting.
void regenerate(int& value, Time& countedAt, int maximum, Time interval, Time now) {
    // With a six-minute interval, 15 minutes give 2 points and move `countedAt` on by 12, leaving
    // 3 to count. A clock that went back gives none.
    const Time points = std::max<Time>(now - countedAt, 0) / interval;
    // Moves on even at the maximum, so time spent full is not saved up for later.
    countedAt += points * interval;
    // A value above the maximum, as after a level-up, is left alone and not cut down.
    if (value < maximum)
        value = static_cast<int>(std::min<Time>(value + points, maximum));
}

void credit(int& balance, int amount) {
    // The sum is formed before it is capped, so it must fit an int; two amounts within the cap do.
    balance = std::min(balance + amount, kLargestAmount);
}

}  // namespace

void Player::record(Deed deed, int times) {
    deeds[deed] += times;
    today.deeds[deed] += times;
}

int Player::copiesOf(CardId card) const {
    return static_cast<int>(std::ranges::count(cards, card));
}

void Player::addCard(CardId card) {
    cards.push_back(card);
    collected.insert(card);
}

void Player::removeCards(CardId card, int copies) {
    // Counting first guarantees that each `find` below meets a copy. The earliest copies go first.
    require(copiesOf(card) >= copies, Code::NotOwned);
    for (int i = 0; i < copies; ++i)
        cards.erase(std::ranges::find(cards, card));
}

std::vector<CardId> Player::team(int slot) const {
    std::vector<CardId> owned;
    for (const CardId card : teams.at(slot)) {
        // With a single copy of A owned, a stored team of A, A, B becomes A, B.
        if (std::ranges::count(owned, card) < copiesOf(card))
            owned.push_back(card);
    }
    return owned;
}

CardId Player::leader() const {
    const auto members = team(attackTeam);
    const auto found = std::ranges::find_if(members, isLeader);
    return found == members.end() ? 0 : *found;
}

void Player::requireRoomForCards(int count) const {
    require(std::ssize(cards) + count <= cardCapacity, Code::CollectionFull);
}

void Player::receive(const Goods& goods) {
    credit(gold, goods.gold);
    credit(money, goods.money);
    credit(fragments, goods.fragments);
    credit(energy, goods.energy);
    if (goods.card != 0)
        addCard(goods.card);
}

void Player::pay(const Goods& price) {
    // All checks precede the first subtraction, so a refusal leaves every balance as it was. The
    // card of a price is not looked at.
    require(gold >= price.gold, Code::NotEnoughGold);
    require(money >= price.money, Code::NotEnoughMoney);
    require(fragments >= price.fragments, Code::NotEnoughFragments);
    if (energy < price.energy)
        throw Refusal{Code::NotEnoughEnergy, Message().set("energyCur", energy)};

    gold -= price.gold;
    money -= price.money;
    fragments -= price.fragments;
    energy -= price.energy;
}

void Player::sendMail(Time now, std::string title, std::string body, const Goods& attachment) {
    mails.push_back({nextMailId++, now, std::move(title), std::move(body), attachment});
}

int Player::maxEnergy() const {
    return kFirstMaxEnergy + kMaxEnergyPerLevel * (level - 1);
}

int Player::expToNextLevel() const {
    return kFirstLevelExp + kMoreExpPerLevel * (level - 1);
}

bool Player::gainExp(int amount) {
    // The client works out at most one level-up per result, so one result never brings two.
    exp += amount;
    // At level 1 with 20 points, 10 more make 30; 25 are spent, leaving level 2 with 5. Any
    // surplus beyond that waits for the next result.
    if (exp < expToNextLevel() || level >= kMaxLevel)
        return false;
    // Must precede the level change, since the amount needed depends on the level.
    exp -= expToNextLevel();
    ++level;
    energy += kLevelUpEnergy;
    return true;
}

void Player::catchUp(Time now) {
    regenerate(energy, energyCountedAt, maxEnergy(), kEnergyInterval, now);
    regenerate(arena.points, arena.pointsCountedAt, kMaxArenaPoints, kArenaPointInterval, now);

    if (const int day = LocalTime(now).day; day != today.day) {
        // The reset also clears the day, so it is set again; otherwise the next call could clear
        // the counts once more.
        today = {};
        today.day = day;
    }
}

}  // namespace localserver

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "localserver/model/Time.h"

namespace localserver {

using PlayerId = int;
using CardId = int;

inline constexpr int kTeamSlots = 10;
inline constexpr int kTutorialFinished = 9999;
inline constexpr int kMaxArenaPoints = 10;
inline constexpr Time kArenaPointInterval = 30 * kMinute;

constexpr bool isLeader(CardId card) {
    return card / 10000 == 1;
}

/// What a player can do that rewards, daily tasks and achievements count. The numbers are stored.
enum class Deed {
    LoginDay = 1,
    MissionWon = 2,
    ActionBattleWon = 3,
    ArenaFought = 4,
    ArenaWon = 5,
    MatchWon = 6,
    CardDrawn = 7,
    CardUpgraded = 8,
    CardComposed = 9,
    CardCopied = 10,
    CardSold = 11,
    GoodsBought = 12,
    Recharged = 13,
    MissionSwept = 14,
};

/// Counts by key; an absent key counts 0.
template <class Key>
struct Tally {
    std::map<Key, int> counts;

    int& operator[](const Key& key) { return counts[key]; }
    int of(const Key& key) const {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }
    void erase(const Key& key) { counts.erase(key); }
};

/// A reward or a price.
struct Goods {
    int gold = 0;
    int money = 0;
    int fragments = 0;
    int energy = 0;
    CardId card = 0;
};

struct Mail {
    int id = 0;
    Time sentAt = 0;
    std::string title;
    std::string body;
    Goods attachment;
    bool read = false;
};

/// What starts afresh at local midnight.
struct Today {
    int day = 0;
    Tally<Deed> deeds;
    std::set<std::string> claimed;
    Tally<int> missionWins;
    Tally<int> missionResets;
    Tally<int> actionWins;
    Tally<int> actionResets;
    Tally<int> purchases;
    Tally<int> freeDraws;
};

struct Campaign {
    int latestMission = 1;  ///< The first one not yet won.
    Tally<int> stars;
    std::set<int> rewardedAreas;
    int runningMission = 0;
    int runningAction = 0;
};

struct Market {
    std::map<int, Time> lastFreeDraw;
    std::set<CardId> boughtCards;
    std::set<int> rechargedItems;
    Time monthlyCardEnd = 0;
    bool guideDrawTaken = false;
};

struct Attendance {
    int month = 0;
    int days = 0;
    Time lastSigned = 0;
};

/// An arena battle as one of its two players sees it.
struct Report {
    Time time = 0;
    PlayerId opponent = 0;
    bool attacked = false;
    bool won = false;
    int glory = 0;
    bool seen = false;
};

struct Arena {
    int glory = 0;
    int points = kMaxArenaPoints;
    Time pointsCountedAt = 0;
    Time protectedUntil = 0;
    int winStreak = 0;
    PlayerId runningAgainst = 0;
    std::vector<Report> reports;  ///< The newest first.
};

struct League {
    bool hasTicket = false;
    int wins = 0;
    int losses = 0;
    int badges = 0;
    std::vector<CardId> pool;
    std::vector<CardId> deck;
    int shopDay = 0;
    int shopResets = 0;
    std::vector<CardId> shopCards;
    std::set<int> shopBought;
};

/// One player's state of record. A new member must also be listed in store/Store.cpp.
struct Player {
    PlayerId id = 0;
    std::string account;
    std::string name;
    std::string loginHash;  ///< Of the last full login; a re-login must repeat it.
    bool bound = false;

    int level = 1;
    int exp = 0;
    int gold = 0;
    int money = 0;
    int fragments = 0;
    int energy = 0;
    Time energyCountedAt = 0;

    int cardCapacity = 0;
    std::vector<CardId> cards;  ///< One entry per copy, in the order they came.
    Tally<CardId> cardFragments;
    std::set<CardId> collected;
    std::vector<std::vector<CardId>> teams{kTeamSlots};
    int attackTeam = 0;
    int boughtTeams = 0;
    Time copyReadyAt = 0;

    int guideIndex = 2000;
    int guideMark = 0;

    Campaign campaign;
    Market market;
    Attendance attendance;
    Arena arena;
    League league;
    int match = 0;  ///< The real-time match whose result the player has yet to learn.
    std::vector<Mail> mails;
    int nextMailId = 1;

    Tally<Deed> deeds;
    Tally<std::string> claimed;  ///< By reward key, how many of its stages were collected.
    Today today;

    void record(Deed deed, int times = 1);

    int copiesOf(CardId card) const;
    void addCard(CardId card);
    /// Refuses the request when there are too few.
    void removeCards(CardId card, int copies = 1);
    /// A stored team without the cards that the player no longer owns.
    std::vector<CardId> team(int slot) const;

    /// The leader of the attack team, or 0.
    CardId leader() const;
    void requireRoomForCards(int count) const;

    void receive(const Goods& goods);
    /// Refuses the request when the player cannot pay.
    void pay(const Goods& price);
    void sendMail(Time now, std::string title, std::string body, const Goods& attachment);

    int maxEnergy() const;
    int expToNextLevel() const;
    /// Whether the level rose.
    bool gainExp(int amount);

    /// Applies what time alone does: energy, arena points, a new day.
    void catchUp(Time now);
};

}  // namespace localserver

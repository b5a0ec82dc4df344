#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "cards/CardBattle.h"
#include "cards/CardChoose.h"
#include "cards/CardNotMeetScreening.h"
#include "cards/CardOriginal.h"
#include "cards/CardToSell.h"
#include "core/Amounts.h"
#include "core/GlobalData.h"

namespace kvor {

/// A player or a battle's side: resources, arena standing, campaign progress and the zones that own its cards.
class UserInfo : public RefCounted {
public:
    using TEnemyInfo = kvor::TEnemyInfo;
    using TRankRewardTable = kvor::TRankRewardTable;
    using TReportInfo = kvor::TReportInfo;

    static constexpr int kTeamSlots = 10;
    static constexpr int kDefaultLeader = 10001;

    explicit UserInfo(std::string sideKey);

    int getLevel() const { return level_; }
    /// Also reports the level to analytics.
    void setLevel(int level);
    int getEnergy() const { return energy_; }
    void setEnergy(int energy) { energy_ = energy; }
    void addEnergy(int change) { energy_ = saturatingSum(energy_, change); }
    int getMoney() const { return money_; }
    void setMoney(int money) { money_ = money; }
    void addMoney(int change) { money_ = saturatingSum(money_, change); }
    int getGold() const { return gold_; }
    void setGold(int gold) { gold_ = gold; }
    void addGold(int change) { gold_ = saturatingSum(gold_, change); }
    int getFragment() const { return fragments_; }
    void setFragment(int fragments) { fragments_ = fragments; }
    void addFragment(int change) { fragments_ = saturatingSum(fragments_, change); }

    /// Builds the progress of a player who has not fought yet.
    void initMis(const Table<int, std::vector<XmlMission>>& missions);
    void initMisArea(const Table<int, XmlMissionAreaData>& areas);

    // The collection.

    /// The team at `GlobalData::curTeam`.
    CardBattle& currentTeam();
    /// Gives the player a new card; false when the card table lacks the id.
    bool initWithID(int cardId);
    /// Drops every copy from the owned cards and the bench.
    void removeWithID(int cardId);
    /// Hides the card and takes it out of every zone.
    void removeCard(card* removed);
    /// The first owned copy, or null.
    card* getCardByCardID(int cardId) const;
    /// Counts on the bench.
    int numOfCardInHand(CardType type) const;
    /// Puts one owned copy per id into the team; an id without a copy left is skipped.
    void putCardsFromHandsToTeam(const std::vector<int>& cardIds, int team);
    /// Shows the bench and the current team.
    void testInit();

    // Starting a battle; called on the own side. Defined in battle/setup/.

    void PrepareToFight(int missionId, int energyCost, const std::vector<XmlMission>& areaMissions);
    void PrepareToPK(std::int64_t opponentId, const std::vector<std::string>& enemyCards);
    void PrepareToPVP(std::int64_t opponentId, const std::vector<std::string>& enemyCards, bool movesFirst);
    void PrepareToVideo(std::int64_t opponentId);
    void PrepareToActionBattle(std::vector<std::string> enemyCards, int energyCost);
    /// Builds this side's deck.
    void initEnemy(const std::vector<std::string>& cardIds);
    void AddEnvironment();

    // Playing cards. Defined in battle/setup/.

    /// Plays this side's card of the coming round; null when it has none.
    card* randEnemyCard();
    static card* getCardByRule(const CardList& candidates);
    /// A card of the hand or the deck, never the leader; null when there is none with the id.
    card* unplayedCard(int cardId) const;
    /// Moves a card from the hand or the deck onto the field, as the card of this round.
    void playCard(card& played);
    /// Fills the hand from the deck; false when both are empty.
    bool userActive2Choose();
    /// Opens the local player's choice; false when there is nothing to choose.
    bool menuChoose3Callback();
    /// Plays the chosen card of the hand.
    card* menuSelect1Callback(card* chosen);
    void onMoveCardAfter15Seconds();

    // The tutorial's battle, and the end of any.

    /// Fields the four cards of the tutorial's opponent.
    CardList randEnemyFiveCard();
    /// Clears what the battle left on the current team's cards.
    void refreshCard();
    /// Takes the environment's skill off the cards of the own player's deck.
    static void removeEnvironmentSkill();

    const std::string key;
    std::int64_t userId = 0;
    int leaderCardId = kDefaultLeader;
    int maxEnergy = 100;
    int cardCapacity = 2000;
    int exp = 0;
    int upExp = 0;       ///< Needed for the next level.
    bool rated = false;  ///< The reward for rating the game has been received.

    // Cards. The zones share them, so a team's cards are also among the owned ones.

    CardOriginal ownedCards;
    CardOriginal benchZone;  ///< The owned cards that card management offers.
    std::array<CardBattle, kTeamSlots> teamZones;
    CardToSell cardToSell;
    CardNotMeetScreening filteredOut;
    CardBattle deckZone;  ///< In a battle: not played yet.
    CardChoose handZone;
    CardBattle fieldZone;

    // Campaign, by area id. An area's missions lie as in the mission table, placeholders included.

    Table<int, std::vector<missionInfo>> missionProgress;
    Table<int, missionAreaInfo> areaProgress;

    // Arena.

    std::string rankName;
    int rankLevel = 0;
    int rankNum = 0;  ///< The place in the ranking; 0 or less when unranked.
    int glory = 0;
    int winStreak = 0;
    int pkPoints = 0;
    int pkPointsMax = 10;
    std::time_t nextPkPointTime = 0;
    int pkPointInterval = 0;  ///< Seconds.
    int needPKEnergy = 0;
    std::time_t avoidWarTime = 0;  ///< When the protection from attack ends, on the server's clock.
    bool avoidWarActive = false;
    int arenaX = 0;
    int arenaY = 0;
    std::time_t panelTime = 0;  ///< Shown when the settlement is a day or more away.
    std::vector<TRankRewardTable> rankRewards;
    std::vector<TEnemyInfo> enemies;
    std::vector<TReportInfo> reports;

    // Real-time PvP.

    std::int64_t battleId = 0;  ///< The opponent's user id, also in the arena.
    int pvpCardCount = 0;
    bool opponentOnline = true;
    bool noPvpToRejoin = true;

private:
    void initRankRewardTable();

    int level_ = 0;
    int energy_ = 0;
    int money_ = 0;
    int gold_ = 0;
    int fragments_ = 0;
};

}  // namespace kvor

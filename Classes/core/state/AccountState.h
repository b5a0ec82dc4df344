#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "cards/CardTypes.h"
#include "core/Engine.h"
#include "core/Sound.h"
#include "core/records/BattleKinds.h"
#include "core/records/MarketRecords.h"
#include "core/records/PvpRecords.h"
#include "core/records/SocialRecords.h"

namespace kvor {

class FightAdvance;
struct ServerListMode;

/// The members of `GlobalData` that return to these values when the player logs out.
struct AccountState {
    static constexpr int kGuideStart = 2000;
    static constexpr int kGuideDone = 9999;
    static constexpr int kNoGuideStep = -1;
    static constexpr int kRevealWaiting = -1;
    static constexpr int kNoMovingCards = -1;
    static constexpr int kDefaultSort = 17;
    static constexpr int kAllTypes = 0;
    static constexpr int kAllStars = 5;
    static constexpr int kAllCountries = 11;

    eMusic currentMusic = eMusic::Background2;
    std::time_t lastDailyReset = now();

    // Account.

    bool hasSavedAccount = false;
    bool accountBound = false;
    std::string deviceId;
    std::string appStoreReceipt;
    OrderedMap<int, Ref<ServerListMode>> serverList;

    // Tutorial, unlocks and hints.

    int guideIndex = kGuideStart;
    int guideMark = 0;                  ///< A bit for each hint already shown.
    int shownGuideStep = kNoGuideStep;  ///< The step of the first battle that is on screen.
    bool actionUnlockPending = false;
    bool matchUnlockPending = false;
    bool levelUpShowing = false;
    bool hint8Pending = false;
    bool battleLostHint = false;  ///< The next mode page shows the defeat advice.
    bool newCardsUnseen = true;
    int newCardCount = 0;         ///< Of quality 3 or more, since the campaign last looked.
    int pendingLeaderCardId = 0;  ///< To reveal after the open popup, or `kRevealWaiting`.

    // Campaign and action battles.

    int currentArea = 1;
    int currentChapter = 0;
    int selectedMissionIndex = -1;
    int actionBattleId = 0;

    // The running battle.

    BattleMode battleMode = BattleMode::None;
    Environment battleEnvironment = Environment::None;
    bool battleWon = false;
    bool movesFirst = true;   ///< The local side attacks in odd rounds.
    std::string battleOwner;  ///< The side whose turn it is; reactions do not swap it.
    Weak<card> selectedCard;  ///< Under the finger.
    std::vector<int> battleRandomLog;
    std::vector<QueuedSkill> injuredSkillQueue;  ///< Answers to the current hit, payback copies included.
    SkillList followUpSkillQueue;                ///< Favor copies of the current buff.
    std::vector<int> shieldsUsedThisTurn;        ///< Field indices; emptied before each card acts.
    int buffValue = 0;
    int lastDamage = 0;  ///< Negative.

    // Its steps and their playback.

    std::vector<Ref<FightAdvance>> turnAdvances;    ///< Of the action being resolved.
    std::vector<Ref<FightAdvance>> animationQueue;  ///< Stamped and waiting to be played.
    std::map<int, std::vector<Ref<FightAdvance>>> delayedSteps;
    int stepGroup = 0;    ///< The key in `delayedSteps` that new steps join.
    int stepCounter = 0;  ///< Their order within it.
    int runningAnimations = 0;
    float moveDelay = 0;  ///< Seconds of the current step's longest animation.
    int movingCards = kNoMovingCards;
    bool cleanupAfterPlayback = true;

    // Real-time PvP.

    std::vector<std::map<std::string, std::string>> pendingPvpRounds;  ///< Waiting for the running round to end.
    std::map<int, TVideo> videoRounds;
    TVideoBegin videoBegin;
    int lastVideoRound = -1;

    // Cards.

    int teamCount = 1;
    int curTeam = 0;
    int pvpTeam = 0;
    std::vector<TBuyTeam> teamPrices;  ///< Indexed by `teamCount`.
    int sortTag = kDefaultSort;
    int typeFilter = kAllTypes;
    int starFilter = kAllStars;
    int countryFilter = kAllCountries;
    bool cardSelectHidden = true;
    CardActionContext cardActionContext = CardActionContext::None;
    std::vector<int> collectedCardIds;  ///< Every card the player has ever had.
    bool collectedCardIdsLoaded = false;

    // Market.

    MarketPage marketPage = MarketPage::Draws;  ///< The tab to open next.
    bool shopForCapacity = false;
    int drawPool = 1;
    Payment drawPayment = Payment::Gold;
    bool firstChargeAvailable = true;
    int monthlyChargeDays = 0;

    // Rewards.

    std::map<std::string, std::string> gainStates;  ///< The server's state text by kind of reward.
    bool gainDataArrived = false;
    bool gainsWaiting = false;
    bool achievementsWaiting = false;
    int gainCount = 0;
    int achievementCount = 0;
    int dailyTaskCount = 0;
    bool awardsSeen = false;
    bool awardTabPending = false;

    // Social.

    std::vector<TMailList> mailList;
    double lastChatClock = 0;  ///< `preciseNow()` of the last line sent.
    bool hasNewReport = false;
    bool rankListRequested = true;
    bool rankFromArena = false;
    int arenaReturnPage = -1;

protected:
    int battleRound = 1;
};

}  // namespace kvor

/*
 * Checks a client of a match against a recorded battle, and what the end of a choice does to the
 * hand and the field. recordMatch plays one battle, keeps a TVideo for each turn in rounds and the
 * final description in outcome. The tests that replay it join again with the same teams, pass
 * those rounds in through receive or receiveRecord, run to the end and compare describe() with
 * outcome. So recordMatch has to come first, as it fills the teams, rounds and outcome that they
 * rely on. The later tests set up their own teams and send notifications and touches instead.
 */
#include "cards/Sides.h"
#include "cards/card.h"
#include "engine/input/TouchDispatcher.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/LongRuns.h"

namespace kvor {
namespace {

constexpr unsigned kMatches = 6;
constexpr std::size_t kLatestRejoin = 12;

/// One client of a real-time match, fed with the rounds of a match that was played before.
class Match : public support::BattleFixture {
protected:
    void recordMatch(unsigned matchSeed) {
        seed(matchSeed);
        teams = {randomTeam({"raid", "poison", "resurrection"}), randomTeam({"raid", "summon"})};
        join(0);
        // Comes after join, which has prepared a match between players; the recording then runs
        // without any round being received.
        game().battleMode = BattleMode::Local;
        hud().secondSkill();
        rounds.clear();
        runUntil([&] {
            // Catches the turn just before it would be resolved and resolves it here, so that the
            // random log can be read straight afterwards, with nothing else in between.
            if (battle().turnPending && !battle().updateStopped) {
                const int round = game().getRound();
                // Odd rounds belong to side 0 and even ones to side 1: round 1 gives kNames[2 %
                // 2], round 2 gives kNames[3 % 2].
                TVideo& record = rounds.emplace_back(TVideo{.attackSide = kNames[(round + 1) % 2], .round = round});
                record.newCardId = UIFight::getNewCardID(record.attackSide);
                battle().runPendingTurn();
                // Each number is followed by a bar, the last one too: 3 and 7 become "3|7|".
                for (const int number : game().battleRandomLog)
                    record.randomNumbers += std::to_string(number) + "|";
            }
            // Never asks for a stop, so the recording covers the battle up to its end.
            return false;
        });
        outcome = describe();
    }

    // The mover must be 0 or 1, because 1 - mover picks the other team. Side 0 is told that it
    // moves first, which agrees with the odd rounds of the record.
    void join(std::size_t mover) { joinAs(mover, teams).PrepareToPVP(0, teams[1 - mover], mover == 0); }

    // Takes the half-open range of indexes from first to end. Index i holds round i + 1, so
    // receive(6, 8) sends rounds 7 and 8.
    void receive(std::size_t first, std::size_t end) {
        for (const TVideo& each : std::span(rounds).subspan(first, end - first)) {
            battle().ReadPVPInfo({{"attackName", each.attackSide},
                                  {"roundNum", std::to_string(each.round)},
                                  {"newCardID", std::to_string(each.newCardId)},
                                  {"randArray", each.randomNumbers}});
        }
    }

    // Puts the first rounds straight into the stored record instead of sending them as messages.
    // The inner assignment leaves lastVideoRound at the last round stored; a count of 0 leaves it
    // untouched.
    void receiveRecord(std::size_t count) {
        for (const TVideo& each : std::span(rounds).first(count))
            game().videoRounds[game().lastVideoRound = each.round] = each;
    }

    static bool isChoosing() { return hud().chooseBackground->isVisible(); }

    void awaitChoice() {
        runUntil(isChoosing);
        advance(2);
    }

    Teams teams;
    std::vector<TVideo> rounds;
    std::string outcome;
};

TEST_F(Match, EitherClientReachesTheSameEndFromRoundsThatComeEarlyAndTwice) {
    for (unsigned matchSeed = 1; matchSeed <= support::battleCount(kMatches) && !HasFailure(); ++matchSeed) {
        recordMatch(matchSeed);
        join(matchSeed % 2);
        // A round from an unknown attacker and one with no attacker at all come first. The final
        // comparison holds only if neither changes the battle.
        battle().ReadPVPInfo({{"attackName", "Stranger"}, {"roundNum", "1"}});
        battle().ReadPVPInfo({{"roundNum", "1"}});
        // Everything arrives before runToEnd, so nearly all rounds are early, and each is sent
        // twice in a row.
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            receive(round, round + 1);
            receive(round, round + 1);
        }
        runToEnd();
        ASSERT_EQ(describe(), outcome) << "seed " << matchSeed;
    }
}

TEST_F(Match, ARejoiningClientSkipsTheRecordAndPlaysOnLive) {
    for (unsigned matchSeed = 1; matchSeed <= support::battleCount(kMatches) && !HasFailure(); ++matchSeed) {
        recordMatch(matchSeed);
        // The seed picks both the side and the length of the record. Seed 3 gives side 1 and 3
        // recorded rounds, seed 4 gives side 0 and 6, if the match has at least 12 rounds.
        const std::size_t mover = matchSeed % 2;
        // Early enough that the rejoining client still has a choice of cards when its turn comes.
        const std::size_t recorded = 3 * (matchSeed / 2) % std::min(rounds.size(), kLatestRejoin);
        UserInfo& own = joinAs(mover, teams);
        game().videoBegin.own.cardIds = teams[mover];
        game().videoBegin.opponent.cardIds = teams[1 - mover];
        receiveRecord(recorded);
        own.PrepareToVideo(0);

        runUntil([] { return isChoosing() || game().battleMode == BattleMode::PvpWaiting; });
        EXPECT_EQ(game().getRound(), recorded + 1);
        // After 3 recorded rounds, round 4 is side 1's, so only a client on side 1 may be
        // choosing; the other one waits.
        EXPECT_EQ(isChoosing(), recorded % 2 == mover);
        EXPECT_FALSE(hud().quickEnd || hud().autoFight);
        // Sends the recorded rounds again along with the new ones; those already skipped must not
        // be played a second time.
        receive(0, rounds.size());
        runToEnd();
        ASSERT_EQ(describe(), outcome) << "seed " << matchSeed;
    }
}

TEST_F(Match, ARunningBattleCatchesUpWithTheRoundsItMissed) {
    recordMatch(1);
    // Side 0 has the odd rounds, so after 2 rounds it is caught while choosing in round 3, and
    // after 3 rounds while waiting in round 4.
    for (const std::size_t seen : {2, 3}) {
        join(0);
        receive(0, seen);
        runUntil([&] {
            return game().getRound() > static_cast<int>(seen) &&
                   (isChoosing() || game().battleMode == BattleMode::PvpWaiting);
        });
        receiveRecord(6);
        battle().catchUp();
        awaitChoice();
        EXPECT_EQ(game().getRound(), 7);
        // Index 6 is round 7, the first one that the stored record did not cover.
        receive(6, rounds.size());
        runToEnd();
        EXPECT_EQ(describe(), outcome);
    }
}

TEST_F(Match, AHelpRoundPlaysTheAbsentOpponentsCardAsAReplayWould) {
    seed(1);
    teams = {randomTeam({"armored"}), randomTeam()};
    join(1);
    // The client is side 1, so round 1 is the opponent's. Index 1 is the first card after the
    // leader.
    battle().playHelpRound(std::stoi(teams[0][1]));
    const card& played = *fieldOf(he).cardsWithoutLeader().at(0);
    EXPECT_EQ(played.playedRound, 1);
    EXPECT_EQ(played.shownCountdown(), played.tableCountdown + 1);
    awaitChoice();
    EXPECT_EQ(game().getRound(), 2);
    EXPECT_FALSE(game().opponentOffline);
}

TEST_F(Match, TheEndOfTheChoiceTimePlaysOneCardAtMost) {
    seed(1);
    teams = {randomTeam(), randomTeam()};
    for (const bool dropsACard : {false, true}) {
        join(0);
        awaitChoice();
        if (dropsACard) {
            touchDispatcher().begin(ownPlayer()->handZone.handCards[0]->faceSprite->worldBoundingBox().centre());
            touchDispatcher().move({400, 400});
            touchDispatcher().end({400, 400});
        }
        // The notification is repeated, and in the second pass even the first one follows a card
        // already dropped. Both passes must still end with the same hand and in round 2.
        for (int timeOuts = 0; timeOuts < 3; ++timeOuts)
            onMessage(Notification::PvpChooseCardTimeOk);
        runUntil([] { return game().battleMode == BattleMode::PvpWaiting; });
        EXPECT_EQ(ownPlayer()->handZone.handCards.size(), 2);
        EXPECT_EQ(game().getRound(), 2);
    }
}

TEST_F(Match, AChoiceThatEndsUnderADraggedCardLeavesTheFieldInPlace) {
    seed(1);
    teams = {randomTeam(), randomTeam()};
    join(0);
    awaitChoice();
    const Node& field = *findScreen(ScreenKey::BattleBackground);
    const card& dragged = *ownPlayer()->handZone.handCards[1];
    const Point from = dragged.faceSprite->worldBoundingBox().centre();
    // Far enough to the left, and slowly enough to go on into the wait for the opponent.
    const auto glideLeft = [this](Point start) {
        // The steps add up to 24 * -20 = -480 and 24 * 5 = 120, the very point where the touch
        // ends.
        for (int step = 1; step <= 24; ++step) {
            touchDispatcher().move(start + Point{-20.f * step, 5.f * step});
            advance(0.3f);
        }
        touchDispatcher().end(start + Point{-480, 120});
    };

    // The server ends the choice while the card is being dragged.
    touchDispatcher().begin(from);
    touchDispatcher().move(from + Point{-20, 5});
    onMessage(Notification::PvpChooseCardTimeOk);
    glideLeft(from);
    runUntil([] { return game().battleMode == BattleMode::PvpWaiting; });
    // The rest of the drag must not scroll the field, and the card on the field must be another
    // one than the dragged card.
    EXPECT_EQ(field.position().x, 0);
    EXPECT_EQ(dragged.playedRound, 0);
    EXPECT_EQ(fieldOf(me).cardsWithoutLeader().size(), 1);

    // A drag that begins on the field while the opponent plays still looks along it.
    touchDispatcher().begin({700, 300});
    glideLeft({700, 300});
    EXPECT_LT(field.position().x, -400);
}

}  // namespace
}  // namespace kvor

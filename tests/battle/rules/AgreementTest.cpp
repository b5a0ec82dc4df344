/*
 * Checks that two clients of one match reach the same state. A match between random teams is
 * played once with fresh draws and their record kept, then replayed from the other side with only
 * that record, and the summaries are compared round by round. Along the way the queued animation
 * steps must add up to each card's change in HP. A separate test covers the draws made at the end
 * of a round.
 */
#include <map>
#include <random>

#include "tests/battle/rules/RulesFixture.h"
#include "tests/support/LongRuns.h"

namespace kvor {
namespace {

constexpr unsigned kBattles = 150;
constexpr int kTeamSize = 10;
constexpr int kLastRound = 50;

struct Round {
    std::vector<int> numbers;
    std::string fields;
};

using Team = std::vector<int>;

/// Whole matches between random teams of the packaged cards.
class Agreement : public RulesFixture {
protected:
    Agreement() {
        game().ReloadXml();
        game().loadSkillTable();
        game().battleKind = BattleKind::RealTimePvp;
        for (const xmlCard& record : game().cardTable)
            (card::typeOfCard(record.ID) == CardKind::Leader ? leaders_ : others_).push_back(record.ID);
    }

    Team randomTeam(std::mt19937& random) const {
        // The leader takes index 0 and the loop runs until the size exceeds kTeamSize, so a team
        // has 11 entries: a leader and ten others.
        Team team{leaders_[random() % leaders_.size()]};
        while (team.size() <= kTeamSize)
            team.push_back(others_[random() % others_.size()]);
        return team;
    }

    /// With a record, its numbers are used and none may be missing or left over.
    std::vector<Round> playMatch(const std::string& first, const std::array<Team, 2>& teams,
                                 const std::vector<Round>* record) {
        // The side named first plays the first team and moves first, so passing the other side
        // swaps the seats without changing the match.
        const std::array sides{first, otherSide(first)};
        UIFight::resetRules();
        game().battleMode = record ? BattleMode::Replay : BattleMode::Local;
        game().setRound(1);
        shownHP_.clear();
        for (std::size_t side = 0; side < sides.size(); ++side) {
            fieldOf(sides[side]).clear();
            fieldOf(sides[side]).add(card::create(teams[side][0], sides[side]));
        }

        std::vector<Round> rounds;
        while (rounds.size() < kLastRound && fieldOf(me).leader()->isAlive() && fieldOf(he).leader()->isAlive()) {
            // Sides alternate, each bringing in its next card: rounds 0 and 1 use index 1, rounds
            // 2 and 3 use index 2. After round 19 the teams are used up and the fielded cards
            // fight on.
            const std::size_t side = rounds.size() % 2;
            if (const std::size_t next = 1 + rounds.size() / 2; next < teams[side].size())
                bringIn(teams[side][next], sides[side]);
            // If a replay outlasts its record, at() throws instead of letting the round go on
            // without numbers.
            game().battleRandomLog = record ? record->at(rounds.size()).numbers : std::vector<int>{};
            battle->resolveTurn(sides[side]);
            // When playing, these are the numbers drawn; when replaying, the ones left unused.
            // They are taken before endRound, so the record covers the turn alone.
            const auto numbers = std::exchange(game().battleRandomLog, {});
            endRound(sides[side]);
            rounds.push_back({numbers, summary(sides[0]) + " against " + summary(sides[1])});
        }
        return rounds;
    }

private:
    void bringIn(int id, const std::string& side) {
        const Ref<card> played = card::create(id, side);
        played->playedRound = game().getRound();
        fieldOf(side).add(played);
        battle->playedCard = played;
    }

    // The steps are checked before the dead leave and again after the round's end, which can
    // change HP too. Tactics leave last, and only on the side that moved.
    void endRound(const std::string& side) {
        checkStepsTellTheHP();
        for (const std::string* each : {&me, &he}) {
            for (const card* fielded : fieldOf(*each).cardsWithoutLeader()) {
                if (!fielded->isAlive())
                    fieldOf(*each).removeCard(fielded);
            }
        }
        battle->finishRound();
        float time = 0;
        battle->AttackEndAfter(time);
        checkStepsTellTheHP();
        fieldOf(side).removeCardByType(CardKind::Tactic);
    }

    void checkStepsTellTheHP() {
        EXPECT_TRUE(game().delayedSteps.empty());
        // Taking the queue empties it, so each step counts once while the sums run on through the
        // match.
        for (const auto& step : std::exchange(game().animationQueue, {})) {
            if (step->isDamageNumber())
                shownHP_[step->target.get()] += step->damageNumber();
            else if (step->actionName == StepAction::Resurrection)
                shownHP_[step->target.get()] += step->hpDelta;
        }
        // Only cards that had such a step are compared; a card that never had one is not in the
        // map.
        for (const auto& [shown, change] : shownHP_)
            EXPECT_EQ(change, shown->hpDelta) << shown->cardName;
    }

    std::vector<int> leaders_;
    std::vector<int> others_;
    // Sorted by the card's address, so the order of failure messages may differ between runs.
    std::map<Ref<card>, int, std::less<const card*>> shownHP_;
};

TEST_F(Agreement, TheOtherClientResolvesEveryRoundAlike) {
    // Stops at the first failing seed, which the trace names. That seed alone restores both the
    // teams and the draws.
    for (unsigned seed = 1; seed <= support::battleCount(kBattles) && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const std::array teams{randomTeam(random), randomTeam(random)};

        setBattleGenerator([&](int range) { return static_cast<int>(random() % range); });
        const auto played = playMatch(me, teams, nullptr);
        // The replay must live on the record, so any fresh draw is a failure.
        setBattleGenerator([](int) {
            ADD_FAILURE() << "The record ran out";
            return 0;
        });
        // The same teams in the same order, but the first one now belongs to the opponent's side.
        const auto replayed = playMatch(he, teams, &played);

        ASSERT_EQ(replayed.size(), played.size());
        for (std::size_t round = 0; round < played.size(); ++round) {
            ASSERT_EQ(replayed[round].fields, played[round].fields) << "round " << round + 1;
            ASSERT_TRUE(replayed[round].numbers.empty()) << "round " << round + 1;
        }
        collectUnreferenced();
    }
}

TEST_F(RulesFixture, BothClientsOfAMatchDrawAlikeAtTheRoundEnd) {
    game().battleKind = BattleKind::RealTimePvp;
    const auto outcome = [&](int facingDraw) {
        game().setRound(1);
        // Four doublings turn one card into 16, hence the draws below 16. Each has 1 HP, poison
        // and a resurrection, so the round's end has many outcomes to tell apart.
        std::string dying = "0/1: holds poison 1, resurrection 1";
        for (int doubling = 0; doubling < 4; ++doubling)
            dying += " | " + dying;
        deploy("", dying);
        script(format("%d/16 0/16", facingDraw));
        battle->resolveTurn(me);
        // Emptied so that the check after finishRound sees only numbers logged at the round's end.
        game().battleRandomLog.clear();
        battle->finishRound();
        EXPECT_TRUE(game().battleRandomLog.empty());
        return summary(he);
    };
    // No draw is scripted for the round's end, yet its outcome must repeat for equal turn draws
    // and differ for others: it has to follow from what both clients already know.
    EXPECT_EQ(outcome(3), outcome(3));
    EXPECT_NE(outcome(3), outcome(4));
}

}  // namespace
}  // namespace kvor

/*
 * Runs automatic battles and checks that the way they are watched does not alter their course.
 * play collects a description before each turn and one at the end, checking the shown faces on the
 * way, and expectSame compares two such histories. The remaining tests measure a quick end or set
 * up a state by hand and ask the battle whether it is over and who has won.
 */
#include <chrono>

#include "cards/Sides.h"
#include "cards/card.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/LongRuns.h"

namespace kvor {
namespace {

const std::vector<std::string> kTrickySkills{"summon", "poison", "treat", "lead", "resurrection"};

constexpr unsigned kBattles = 20;

unsigned battleCount() {
    return support::battleCount(kBattles);
}

class Playback : public support::BattleFixture {
protected:
    /// The state before each turn and at the end. `steer` runs before every frame.
    std::vector<std::string> play(unsigned battleSeed, const std::function<void()>& steer) {
        seed(battleSeed);
        startAutomaticBattle({randomTeam(kTrickySkills), randomTeam(kTrickySkills)});
        std::vector<std::string> history;
        runUntil([&] {
            const bool turnIsNear = battle().cardArriving || (battle().turnPending && !battle().updateStopped);
            // The condition can hold for several frames of one turn; comparing the length with the
            // round keeps one entry for each. With 2 entries in round 3 the third is added, and
            // later frames of that round add nothing.
            if (turnIsNear && std::ssize(history) < game().getRound()) {
                history.push_back(describe());
                expectFacesToTellTheTruth();
            }
            // Runs after the state has been noted, so a switch made in this frame cannot show in
            // the entry of the same frame.
            steer();
            return false;
        });
        history.push_back(describe());
        EXPECT_EQ(game().runningAnimations, 0);
        // A battle that stops in round 12 must leave 13 entries if animationFlag is set and 12 if
        // it is not.
        EXPECT_EQ(history.size(), game().getRound() + (animationFlag ? 1 : 0));
        return history;
    }

    /// The face counts a frenzy even while a blockade keeps it from striking.
    static int shownAttackOf(const card& shown) {
        // A negative retained value counts as 0: an attack of 5 shows as 8 with a value of 3, and
        // as 5 with -1.
        return shown.getCurAttack() + std::max(0, shown.getRetainSkillValue(SkillKey::Crazy));
    }

    static void expectFacesToTellTheTruth() {
        // The faces can be compared with the rules only once no animation is still changing them.
        EXPECT_EQ(game().runningAnimations, 0);
        for (const std::string* side : {&me, &he}) {
            for (const card* each : fieldOf(*side).cardsWithoutLeader()) {
                const bool inSight = each->faceSprite->isVisibleInTree() && each->faceSprite->opacity() > 0;
                // Visibility must equal being alive, so a dead card still in sight fails just as a
                // living one that is hidden does.
                const bool truthful = each->shownHP() == each->getCurAppHP() &&
                                      each->shownAttack() == shownAttackOf(*each) && inSight == each->isAlive() &&
                                      each->shownCountdown() == each->getCooldown();
                EXPECT_TRUE(truthful) << each->cardName << " in " << describe();
            }
        }
    }

    static void expectSame(const std::vector<std::string>& history, const std::vector<std::string>& watched) {
        // Stops at the first turn that differs, before the lengths are compared. The assertion
        // leaves only this helper; the calling loop ends through HasFailure.
        for (std::size_t turn = 0; turn < std::min(history.size(), watched.size()); ++turn)
            ASSERT_EQ(history[turn], watched[turn]);
        EXPECT_EQ(history.size(), watched.size());
    }
};

TEST_F(Playback, ABattleRunsAlikeWatchedSkippedAndSwitchedAtAnyMoment) {
    for (unsigned battleSeed = 1; battleSeed <= battleCount() && !HasFailure(); ++battleSeed) {
        SCOPED_TRACE("seed " + std::to_string(battleSeed));
        const auto watched = play(battleSeed, [] {});
        expectSame(play(battleSeed, [] { hud().secondSkill(); }), watched);

        // Has its own generator, so the switching draws nothing from the battle's random numbers,
        // and the same seed repeats the same switches.
        std::minstd_rand whim(battleSeed);
        expectSame(play(battleSeed, [&] { hud().quickEnd = whim() % 60 == 0; }), watched);
    }
}

TEST_F(Playback, AQuickEndTakesOneFrameForEachRound) {
    std::chrono::duration<double, std::milli> spent{};
    for (unsigned battleSeed = 1; battleSeed <= battleCount(); ++battleSeed) {
        seed(battleSeed);
        startAutomaticBattle({randomTeam(), randomTeam()});
        hud().secondSkill();
        // Frames before the battle starts updating are left out of the count and the time.
        runUntil([] { return !battle().updateStopped; });

        int frames = 0;
        const auto start = std::chrono::steady_clock::now();
        // The counter rises from 0, so this is never true; it only counts frames until the battle
        // ends.
        runUntil([&] { return ++frames < 0; });
        spent += std::chrono::steady_clock::now() - start;
        EXPECT_LE(frames, game().getRound());
    }
    std::cout << "A quick-ended battle took " << spent.count() / battleCount() << " ms\n";
}

TEST_F(Playback, TheEndTestKnowsTheLastRoundAndEmptySides) {
    // An empty won means that the battle goes on, as in round 49. In round 50 the side that moves
    // first loses, even before empty sides count: the third row wins without a card of its own.
    // Earlier, a side with no cards loses, and if both have none, the own side does.
    const struct {
        int round;
        bool ownCards, enemyCards, movesFirst;
        std::optional<bool> won;
    } cases[]{
        {49, true, true, true, std::nullopt}, {50, true, true, true, false}, {50, false, true, false, true},
        {7, true, false, true, true},         {7, false, true, true, false}, {7, false, false, true, false},
    };
    for (const auto& each : cases) {
        Teams teams{randomTeam(), randomTeam()};
        // Size 1 leaves just the leader, size 2 the leader and one card.
        teams[0].resize(each.ownCards ? 2 : 1);
        teams[1].resize(each.enemyCards ? 2 : 1);
        startAutomaticBattle(teams);
        game().setRound(each.round);
        game().movesFirst = each.movesFirst;
        EXPECT_EQ(battle().GameOver() ? std::optional(game().battleWon) : std::nullopt, each.won) << describe();
    }
}

TEST_F(Playback, TheLeaderShownDeadLosesEvenIfTheRulesHealedIt) {
    startAutomaticBattle({randomTeam(), randomTeam()});
    card& leader = *fieldOf(me).leader();
    game().battleWon = true;
    EXPECT_FALSE(battle().leaderIsDead(leader));
    // Takes the full table HP off the label alone, which is enough for leaderIsDead. As the leader
    // is the own one, the call also turns battleWon from true to false.
    UIFight::refreshLabel(leader, -leader.tableHP, 0, 0);
    EXPECT_TRUE(battle().leaderIsDead(leader));
    EXPECT_FALSE(game().battleWon);
}

TEST_F(Playback, ASideWithoutALeaderCannotFightAndOneWithoutCardsLoses) {
    Teams teams{randomTeam(), randomTeam()};
    // The enemy list begins with the card after the leader, so no battle screen may open.
    joinAs(0, teams).PrepareToPK(0, {teams[1][1], "19999"});
    EXPECT_FALSE(findScreen<UIFight>());

    teams[0].resize(1);
    startAutomaticBattle(teams);
    hud().autoFight = false;
    runToEnd();
    EXPECT_FALSE(game().battleWon);
    EXPECT_EQ(game().getRound(), 1);
}

}  // namespace
}  // namespace kvor

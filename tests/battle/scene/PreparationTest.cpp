/*
 * Checks how battles of several kinds are set up, which cards the computer picks and what is left
 * once a battle is given up. startActionBattle fills the global battle data before it calls
 * PrepareToActionBattle, and lentSkills then reads the decks for skills marked as coming from the
 * environment. Other tests call randEnemyCard directly, without running frames, to see the choice
 * by itself. The last two leave a battle halfway and look at the global state afterwards.
 */
#include "cards/Sides.h"
#include "cards/card.h"
#include "core/player/userManager.h"
#include "home/tutorial/BeginnersGuide.h"
#include "tests/support/BattleFixture.h"

namespace kvor {
namespace {

class Preparation : public support::BattleFixture {
protected:
    void startActionBattle(Environment environment) {
        seed(1);
        Teams teams{randomTeam({"armored"}), randomTeam({"armored"})};
        UserInfo& own = joinAs(0, teams);
        const XmlBattle& record = game().battleTable.records().front();
        // Makes the first battle of the table the only action battle on offer, with its group and
        // ID taken from the same record so that they match.
        game().actionBattles = {{.groupId = record.MainType, .battleIds = {record.ID}}};
        game().actionBattleId = record.ID;
        game().battleEnvironment = environment;
        own.setEnergy(20);
        // The 6 is the energy spent: from the 20 set above, 14 must remain.
        own.PrepareToActionBattle({teams[1][1]}, 6);
    }

    /// The skills that the field has lent the side's leader and its first unit.
    static std::string lentSkills(const std::string& side) {
        // Gives "leader/unit", with nothing in the place of a card that has no lent skill:
        // "summon/" means the leader alone, "/missile" the first unit alone. Just the first skill
        // of a card is looked at, so a lent skill has to stand in front of its own. The deck must
        // hold a leader and a unit.
        const CardBattle& deck = findPlayer(side)->deckZone;
        const auto lent = [](const card* each) {
            return !each->skills.empty() && each->skills[0]->environmentSkill ? each->skills[0]->keyText : "";
        };
        return lent(deck.leader()) + "/" + lent(deck.unit(0));
    }
};

TEST_F(Preparation, AnActionBattleCostsEnergyAndLendsTheSkillsOfItsField) {
    const struct {
        Environment environment;
        const char* own;
        const char* enemy;
    } cases[]{
        {Environment::Unite, "unite/unite", "unite/unite"},
        {Environment::Summon, "summon/", "summon/"},
        {Environment::Radiation, "/", "/"},
        {Environment::EnemyMissiles, "/", "/missile"},
        {Environment::EnemyIntercepts, "/", "/intercept"},
    };
    for (const auto& each : cases) {
        startActionBattle(each.environment);
        EXPECT_EQ(ownPlayer()->getEnergy(), 14);
        EXPECT_EQ(lentSkills(me), each.own);
        EXPECT_EQ(lentSkills(he), each.enemy);
        // Radiation lends nothing that lentSkills could report, so it is looked for on the enemy
        // leader, which must hold it in this environment and in none of the others.
        EXPECT_EQ(fieldOf(he).leader()->holds(SkillKey::Radiation), each.environment == Environment::Radiation);
        hud().secondSkill();
        runToEnd();
    }
}

/// The first card of that kind in the card table.
std::string firstOfKind(int kind) {
    // Goes by the order of the table, so the result is the same on every run. The table must hold
    // a card of the kind asked for.
    const auto found = std::ranges::find_if(
        game().cardTable, [kind](const xmlCard& each) { return card::typeOfCard(each.ID) == kind; });
    return std::to_string(found->ID);
}

// Turns no card into 0, so that a turn without a play can stand in the same table as the kinds.
int kindOf(const card* played) {
    return played ? played->getCardType() : 0;
}

TEST_F(Preparation, TheComputerSavesItsTacticsForLaterUnlessItHasNothingElse) {
    seed(2);
    const std::string unit = firstOfKind(CardKind::Unit);
    const std::string tactic = firstOfKind(CardKind::Tactic);
    // The first tactic stands before both units, so a plain choice by position would not give the
    // expected order.
    const Teams teams{randomTeam(), {firstOfKind(CardKind::Leader), tactic, unit, tactic, unit}};
    joinAs(0, teams).PrepareToPK(0, teams[1]);
    UserInfo& computer = *findPlayer(he);

    // Round, kind of the card played.
    const std::pair<int, int> plays[]{
        {1, CardKind::Unit}, {3, CardKind::Unit}, {5, CardKind::Tactic}, {9, CardKind::Tactic}, {11, 0}};
    // The plays build on each other, since the deck has two units and two tactics. The units go in
    // rounds 1 and 3, the tactics in 5 and 9, and by round 11 nothing is left, hence the 0.
    for (const auto& [round, kind] : plays) {
        game().setRound(round);
        card* played = computer.randEnemyCard();
        EXPECT_EQ(kindOf(played), kind) << "round " << round;
        // The first card of a match between players waits a turn longer.
        if (played) {
            EXPECT_EQ(played->getPKCooldown(), round == 1 ? 1 : 0);
        }
    }
}

TEST_F(Preparation, APracticeOpponentPlaysInOrderAndAWaitingSidePlaysNothing) {
    seed(4);
    const std::string leader = firstOfKind(CardKind::Leader);
    const Teams teams{randomTeam(), {leader, firstOfKind(CardKind::Fort), firstOfKind(CardKind::Unit)}};
    joinAs(0, teams).PrepareToPK(0, teams[1]);
    game().battleKind = BattleKind::PlatformChallenge;
    EXPECT_EQ(kindOf(findPlayer(he)->randEnemyCard()), CardKind::Unit);

    // Here the client is side 1 and does not move first, so it starts out waiting. Neither side
    // may pick a card then, although both have a team.
    joinAs(1, teams).PrepareToPVP(0, teams[0], false);
    EXPECT_EQ(game().battleMode, BattleMode::PvpWaiting);
    EXPECT_EQ(findPlayer(he)->randEnemyCard(), nullptr);
    EXPECT_EQ(ownPlayer()->randEnemyCard(), nullptr);
}

TEST_F(Preparation, NoBattleStartsWithoutALeaderOnEachSide) {
    seed(5);
    const Teams teams{randomTeam(), randomTeam()};
    // A team has its leader at index 0, so copying from index 1 drops just that card.
    const Team withoutLeader(teams[1].begin() + 1, teams[1].end());
    joinAs(0, teams).PrepareToPK(0, withoutLeader);
    EXPECT_EQ(findScreen<UIFight>(), nullptr);
    // The first call lacked the enemy leader; this one lacks the own leader while the enemy team
    // is whole.
    joinAs(0, {withoutLeader, teams[0]}).PrepareToPK(0, teams[0]);
    EXPECT_EQ(findScreen<UIFight>(), nullptr);
}

TEST_F(Preparation, NothingOfAnAbandonedBattleReachesTheNext) {
    startActionBattle(Environment::Radiation);
    hud().autoFight = true;
    // Leaves the battle while animations still run, so that there is a count and a queue that
    // could leak into the next one.
    runUntil([] { return game().getRound() > 4 && game().runningAnimations > 0; });
    // Sets these two by hand to values that differ from the -1 and false expected later; otherwise
    // the checks could pass without any reset.
    game().lastVideoRound = 9;
    game().opponentOffline = true;

    startAutomaticBattle({randomTeam(), randomTeam()});
    const GlobalData& state = game();
    EXPECT_EQ(state.battleEnvironment, Environment::None);
    EXPECT_EQ(state.actionBattleId, 0);
    EXPECT_EQ(state.lastVideoRound, -1);
    EXPECT_EQ(state.runningAnimations, 0);
    EXPECT_EQ(state.getRound(), 1);
    EXPECT_FALSE(state.opponentOffline);
    EXPECT_TRUE(state.animationQueue.empty());
}

TEST_F(Preparation, AFirstBattleGivenUpDuringItsScriptedEventsLeavesTheTutorialAtTheLobby) {
    seed(6);
    // Each pair holds the step to show and the progress to be stored for it; SecondCardHint
    // already stores AmbushDue, the other two store themselves. The first entry spells out
    // std::pair because the type of the list cannot be deduced from bare braces.
    for (const auto& [step, progress] : {std::pair{GuideStep::SecondCardHint, GuideStep::AmbushDue},
                                         {GuideStep::Paratroopers, GuideStep::Paratroopers},
                                         {GuideStep::PlayBomb, GuideStep::PlayBomb}}) {
        UserInfo& own = joinAs(0, {randomTeam(), randomTeam()});
        userManager::getSingle()->init(kComputerSide);
        own.PrepareToFight(1, 0, *game().missionTable.find(1));
        ASSERT_TRUE(findScreen<UIFight>());
        game().shownGuideStep = GuideStep::KeepPlaying;
        BeginnersGuide::ShowGuide(step);
        // Makes sure that the guide is there first, or its absence at the end would prove nothing.
        ASSERT_TRUE(runningScene().childByTag(Tag::Guide)) << step;
        ASSERT_EQ(game().guideIndex, progress);

        // Gives the battle up and lets one frame pass before looking; the progress must then be
        // back at Start from all three steps.
        battle().stopPlay();
        runFrame();
        EXPECT_EQ(game().guideIndex, GuideStep::Start) << step;
        EXPECT_FALSE(runningScene().childByTag(Tag::Guide)) << step;
    }
}

}  // namespace
}  // namespace kvor

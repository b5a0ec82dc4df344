/*
 * Checks what surrounds the single hit: the order and timing of the steps shown, what the end of a
 * round removes or triggers, the limits on endless chains, and where random numbers come from.
 * Tests lay out a field, resolve a turn and, where needed, finish the round, with the draws of
 * each part scripted before it runs. Cards keep their state between rounds, so the tests of
 * several rounds depend on the order of their calls.
 */
#include "battle/rules/RuleLimits.h"
#include "tests/battle/rules/RulesFixture.h"

namespace kvor {
namespace {

class Turns : public RulesFixture {
protected:
    // One whole round of a side. The scripted draws cover the turn; a test whose round end also
    // draws calls playTurn() and finishRound() itself, to script the second part in between.
    void playRound(const std::string& side, const std::string& draws = "") {
        playTurn(side, draws);
        battle->finishRound();
    }
};

// The expected text fixes order and grouping. In the first case pierce 1 leaves 1 of armour 2, so
// the hit of 5 shows lostBlood-4, and poison comes before thorns. Poison also shows between a
// deadly hit and the death if the card resurrects, but not if it stays dead. A blast of damage to
// several cards shares one step, with the deaths together after it.
TEST_F(Turns, StepsTellTheTurnInOrder) {
    struct Case {
        const char* own;
        const char* enemy;
        const char* draws;
        const char* actions;
    };
    for (const Case& turn : std::initializer_list<Case>{
             {"5/9: pierce 1, poison 1", "0/9: armored 2, thorns 1", "",
              "pierce shot&armored&impact lostBlood-4 poison thorns lostBlood-1"},
             {"5/9: pierce 1", "0/9: holds protect 9", "", "GameOver shot"},
             {"5/9", "0/9: fly", "1", "shot&fly"},
             {"5/9", "0/2: resurrection 1", "1", "shot&impact lostBlood-5 death resurrection"},
             {"30/9 | 30/9", "", "", "shot&impact lostBlood-30 death2 GameOver death"},
             {"1/9 | 1/9", "", "", "shot&impact lostBlood-1 blank shot&impact lostBlood-1"},
             {"0/9: missile 3 all", "0/2: resurrection 1 | 0/3", "1",
              "missile&missile lostBlood-3&lostBlood-3 death&death resurrection"},
             {"0/9: heal 2, hp 1", "0/9: usurp, hp 1", "0/1", "heal lostBlood+2 usurp heal&lostBlood+2"},
             {"0/9: jam", "0/9: payback", "0/1 1 1 9999", "jam blank"},
             {"5/9: poison 2", "0/2", "", "shot&impact lostBlood-5 death"},
             {"5/9: poison 2", "0/2: resurrection 1", "1", "shot&impact lostBlood-5 poison death resurrection"},
             {"0/9: missile 2", "0/9: holds protect 9", "0/1", "missile"},
         }) {
        deploy(turn.own, turn.enemy);
        // All cases run on one battle object, so the card left here by the case before could
        // otherwise influence the next one's steps.
        battle->stampFocusCard = nullptr;
        playTurn(me, turn.draws);
        EXPECT_EQ(queuedActions(), turn.actions) << turn.own << " against " << turn.enemy;
    }
}

TEST_F(Turns, AStepStartsWhenTheOneBeforeItEnds) {
    deploy("0/9", "");
    card& unit = *fieldOf(me).unit(0);
    unit.lostBloodAnimation(-1);
    // AfterPrevious waits for the step before it, while the WithPrevious step below starts
    // together with this one.
    recordStep(make<FightAdvance>(StepAction::Explosions, &unit, StepTiming::AfterPrevious, animType::Own));
    recordStep(make<FightAdvance>("lostBlood+1", &unit, StepTiming::WithPrevious, animType::Own));
    float time = 0;
    battle->AttackEndAfter(time);

    EXPECT_FLOAT_EQ(game().animationQueue[1]->startTime, 0.6f);
    EXPECT_FLOAT_EQ(game().animationQueue[2]->startTime, 0.6f);
    // Both steps checked above start at 0.6, and the last one adds its own 0.6.
    EXPECT_FLOAT_EQ(battle->getAnimationPlayTime(), 1.2f) << "only the last step counts";
}

// The second unit attacks with 1 + lead 4 + unite 1 + unite 2 = 8, and enfeeble 1 makes it 9, so
// 30 HP become 21. Each effect must give back its own share and no more, whatever else changed the
// attack meanwhile.
TEST_F(Turns, ExpiryReturnsExactlyWhatAnEffectChanged) {
    deploy("0/9: threaten 2 all, enfeeble 1 all | 1/9: unite 1, unite 2, lead 4 all, crazy 1", "5/30 | 0/30: stun");
    playTurn(me);
    EXPECT_EQ(summary(me), "0/9 | 8/9 lead4 unite1 crazy1 stun1");
    EXPECT_EQ(summary(he), "3/30 enfeeble1 threaten2 | 0/21 enfeeble1");

    battle->finishRound();
    // Lead and crazy go with the round, 8 - 4 = 4, while unite stays until the enemy's round is
    // over.
    EXPECT_EQ(summary(me), "0/9 | 4/9 unite1 stun1");
    EXPECT_EQ(summary(he), "3/30 threaten2 | 0/21");

    playRound(he);
    // Threaten still held during the enemy's attack, 9 - 3 = 6, and is returned only afterwards.
    // Stun lasts on through the stunned card's next own turn.
    EXPECT_EQ(summary(me), "0/6 | 1/9 stun1");
    EXPECT_EQ(summary(he), "5/30 | 0/21");

    playRound(me);
    EXPECT_FALSE(fieldOf(me).unit(1)->holds(SkillKey::Stun));
}

TEST_F(Turns, TheRoundEndPoisonsAndCountsDownTheNextSide) {
    deploy("0/9: holds poison 1, wait 2",
           "0/9: holds poison 2, wait 2 | 0/2: holds poison 2, resurrection 1, missile 3 died | 0/2: hp 0, wait 2");
    playTurn(me);
    // Scripted only now, as these draws belong to the round end: the dying card first picks a
    // target for its missile, then draws for resurrection.
    script("0/1 1");
    battle->finishRound();

    // The 3 HP lost are the enemy's died missile. The own poison does not bite here, and the own
    // countdown stays at 2, because the next side is the enemy. Its dead card does not count down
    // either.
    EXPECT_EQ(summary(me), "0/6 poison1");
    EXPECT_EQ(summary(he), "0/7 poison2 | 0/1 poison2 | 0/0");
    EXPECT_EQ(fieldOf(me).unit(0)->getCooldown(), 2);
    EXPECT_EQ(fieldOf(he).unit(0)->getCooldown(), 1);
    EXPECT_EQ(fieldOf(he).unit(2)->getCooldown(), 2);
}

TEST_F(Turns, TheRoundEndTakesTheLeaderThenUnitsThenForts) {
    deploy("0/9 | 0/9",
           "fort 1: holds poison 1, resurrection 1 | leader 30: holds poison 1 | "
           "0/1: holds poison 1, missile 1 died");
    playTurn(me);
    // The unit's missile pick comes before the fort's resurrection draw, although the fort is
    // written first.
    script("0/2 1");
    battle->finishRound();

    EXPECT_EQ(summary(me), "0/8 | 0/9");
    EXPECT_EQ(summary(he), "L29 poison1 | 0/0 poison1 | F1 poison1");
}

TEST_F(Turns, OnlyTheLabelsOfLingeringEffectsOutlastTheRound) {
    deploy("0/9: holds protect 2", "");
    card& unit = *fieldOf(me).unit(0);
    // One lingering effect and two that end with the round, all with the same label value, so that
    // only the key can make the difference.
    for (const SkillKey key : {SkillKey::Protect, SkillKey::Valor, SkillKey::Treat})
        unit.createLabelForState(key, 2);
    playRound(me);

    EXPECT_EQ(unit.getRetainSkillValueFromLabel(SkillKey::Protect), 2);
    EXPECT_EQ(unit.getRetainSkillValueFromLabel(SkillKey::Valor), 0);
    EXPECT_EQ(unit.getRetainSkillValueFromLabel(SkillKey::Treat), 0);
}

TEST_F(Turns, PoisonLetsNoLeaderDrawAndARadiatedCardDrawInVain) {
    deploy("", "leader 1: holds poison 1, resurrection 1 | 0/1: holds poison 1, holds radiation 1, resurrection 1");
    playTurn(me);
    // Drops the numbers logged during the turn, so that the check below sees those of the round
    // end alone.
    game().battleRandomLog.clear();
    script("1");
    battle->finishRound();

    EXPECT_EQ(summary(he), "L0 poison1 | 0/0 radiation1 poison1");
    EXPECT_EQ(game().battleRandomLog, std::vector{1});
}

TEST_F(Turns, EndlessAnswersStopAtTheLimits) {
    // Every draw gives 0, which passes the chances of 5000 and less and picks the first card, so
    // nothing stops the chain by luck.
    setBattleGenerator([](int) { return 0; });
    const char* avenger = "1/9: heal 9 injured, missile 1 injured, missile 1 injured";
    deploy(avenger, avenger);
    battle->resolveTurn(me);
    EXPECT_LE(std::ssize(game().battleRandomLog), RuleLimit::CastsInATurn + 2);

    // The summoned card summons itself again, so only the cap on cards of a kind ends this turn.
    deploy("0/9: summon 25002", "");
    battle->resolveTurn(me);
    EXPECT_EQ(fieldOf(me).countOfCard(CardType::Unit), RuleLimit::CardsOfAKind);
}

TEST_F(Turns, ARandomSummonDrawsUntilItKnowsTheCardOrGivesUp) {
    game().battleEnvironment = Environment::Summon;
    deploy("leader 30: summon 1", "");
    // Set by hand, as the written field has no word for it.
    fieldOf(me).leader()->skills[0]->environmentSkill = true;
    playTurn(me, "#52999 #25000 #25001");
    EXPECT_EQ(summary(me), "2/4");
    EXPECT_EQ(fieldOf(me).unit(0)->shownHP(), 4) << "a skipped battle reads the label of a face never shown";

    // An id of 0 matches no card, so the summon must give up after its limit and leave the field
    // as it was.
    setBattleGenerator([](int) { return 0; });
    game().battleRandomLog.clear();
    battle->resolveTurn(me);
    EXPECT_EQ(summary(me), "2/4");
    EXPECT_EQ(std::ssize(game().battleRandomLog), RuleLimit::SummonDraws);
}

TEST_F(Turns, RecordedNumbersAreTakenOnlyForTurnsResolvedElsewhere) {
    struct Case {
        BattleMode mode;
        bool ownTurn;
        bool helping;
        bool echoed;
        bool takesRecorded;
    };
    for (const Case& turn : std::initializer_list<Case>{{BattleMode::Local, false, false, false, false},
                                                        {BattleMode::PvpRound, true, false, false, false},
                                                        {BattleMode::PvpRound, false, false, false, true},
                                                        {BattleMode::PvpRound, false, true, false, false},
                                                        {BattleMode::PvpRound, true, false, true, true},
                                                        {BattleMode::Replay, true, false, false, true}}) {
        GlobalData& state = game();
        state.battleMode = turn.mode;
        state.battleOwner = turn.ownTurn ? me : he;
        state.opponentOffline = turn.helping;
        state.ownRoundReceived = turn.echoed;
        // Empty and blank entries are skipped, which leaves 7 and 9.
        loadRandomNumbers("7|| |9|");
        script("42");
        // An empty range gives -1 and uses up no number, or the next draw would not be 7.
        EXPECT_EQ(drawIndex(0), -1);
        EXPECT_EQ(drawChance(), turn.takesRecorded ? 7 : 42);
        // The log is source and record in one: a recorded number is taken off its front, while a
        // fresh one is added at the end.
        EXPECT_EQ(state.battleRandomLog, (turn.takesRecorded ? std::vector{9} : std::vector{7, 9, 42}));
    }
}

TEST_F(Turns, APeersNumbersCannotPickOutsideARow) {
    game().battleMode = BattleMode::Replay;
    deploy("0/9: missile 1, jam", "0/9 | 0/9 | 0/9");
    // After the leader's two draws, the missile's -1 wraps to index 2 of three cards, the jam's
    // 301 to index 1, and -5 passes as the jam's chance.
    loadRandomNumbers("2147483647|-2147483648|-1|301|-5|");
    battle->resolveTurn(me);
    EXPECT_EQ(summary(he), "0/9 | 0/9 jam1 | 0/8");
}

}  // namespace
}  // namespace kvor

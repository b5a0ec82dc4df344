#include "cards/Sides.h"
#include "cards/card.h"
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
        game().actionBattles = {{.groupId = record.MainType, .battleIds = {record.ID}}};
        game().actionBattleId = record.ID;
        game().battleEnvironment = environment;
        own.setEnergy(20);
        own.PrepareToActionBattle({teams[1][1]}, 6);
    }

    /// The skills that the field has lent the side's leader and its first unit.
    static std::string lentSkills(const std::string& side) {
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
        EXPECT_EQ(fieldOf(he).leader()->holds(SkillKey::Radiation), each.environment == Environment::Radiation);
        hud().secondSkill();
        runToEnd();
    }
}

TEST_F(Preparation, NothingOfAnAbandonedBattleReachesTheNext) {
    startActionBattle(Environment::Radiation);
    hud().autoFight = true;
    runUntil([] { return game().getRound() > 4 && game().runningAnimations > 0; });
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

}  // namespace
}  // namespace kvor

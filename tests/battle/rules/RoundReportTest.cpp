/*
 * Checks what a client reports to the game server after a round, using a scripted server that
 * receives the requests. Rounds resolved from given numbers must stay unreported, while rounds
 * drawn here must carry the attacker, the card and the numbers.
 */
#include "server/Service.h"
#include "tests/battle/rules/RulesFixture.h"
#include "tests/support/ScriptedServer.h"

namespace kvor {
namespace {

class RoundReports : public RulesFixture {
protected:
    RoundReports() {
        game().gameServerHost = support::ScriptedServer::kHost;
        game().gameServerPort = server_.port();
        game().battleMode = BattleMode::PvpRound;
    }

    void expectReport(std::initializer_list<const char*> fields) {
        // Each call reads one request, so the calls must follow the order of sending.
        const std::string report = server_.readRequest();
        for (const char* field : fields)
            EXPECT_NE(report.find(field), std::string::npos) << field << " is not in " << report;
    }

private:
    support::ScriptedServer server_;
};

TEST_F(RoundReports, OnlyTheRoundsDrawnHereAreSent) {
    game().movesFirst = false;
    deploy("0/9 | 0/9", "0/9: missile 1");

    game().battleMode = BattleMode::Replay;
    game().videoRounds[1].randomNumbers = "0|0|1|";
    battle->runPendingTurn();
    game().battleMode = BattleMode::PvpRound;
    loadRandomNumbers("0|0|1|");
    battle->runPendingTurn();
    // The missile has hit the second card twice, 9 to 7, so both turns were resolved.
    EXPECT_EQ(summary(me), "0/9 | 0/7");
    EXPECT_TRUE(battle->localChoiceDue);

    game().setRound(2);
    battle->secondMoverAttacks = true;
    deploy("3/9: played", "0/9: fly");
    script("0/1 0/1 77");
    battle->runPendingTurn();
    // The first request read is that of round 2, so the earlier turns sent none. The scripted 77
    // is reported as 77, though the generator returned 76.
    expectReport({"attackName:Tester", "roundNum:2", "newCardID:29999", "randArray:0|0|77|"});
}

TEST_F(RoundReports, ARoundPlayedForAnAbsentOpponentNamesTheirCard) {
    game().opponentOffline = true;
    findPlayer(he)->opponentOnline = false;
    battle->secondMoverAttacks = true;
    deploy("", "fort 9: played");
    battle->runPendingTurn();

    // 39999 is the fixture's fort. Two reports are expected, the second marked with isHelp.
    expectReport({"attackName:NPC", "newCardID:39999"});
    expectReport({"attackName:NPC", "newCardID:39999", "isHelp:1"});
    EXPECT_FALSE(game().opponentOffline);
    EXPECT_EQ(game().battleOwner, me);
}

}  // namespace
}  // namespace kvor

/*
 * Checks how the client follows a real-time match through the server's replies: its start, an
 * absent opponent, the result, and a match restored after login. The fixture points the game at a
 * scripted local server, draws two repeatable teams and joins as the first side. The tests then
 * hand reply texts straight to the service and read the battle mode, the players, the recorded
 * rounds and the open screens. Tests that need several matches join again before each one, so that
 * nothing from the former match can satisfy a check.
 */
#include "battle/result/UIFightEnd.h"
#include "cards/Sides.h"
#include "core/SceneOrder.h"
#include "core/widgets/CMessageBox.h"
#include "modes/pvp/UICountDown.h"
#include "server/Service.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/ScriptedServer.h"

namespace kvor {
namespace {

/// "First" on this client, against "Second", whose user id is 22.
class PvpReplies : public support::BattleFixture {
protected:
    // The server member is constructed before this body runs, so its port is known here. Host and
    // port must be set before joining, and the seed before the teams are drawn, or the decks would
    // differ from run to run.
    PvpReplies() {
        game().gameServerHost = support::ScriptedServer::kHost;
        game().gameServerPort = server.port();
        seed(3);
        teams = {randomTeam(), randomTeam()};
        joinAs(0, teams);
    }

    // Each id is followed by a bar, including the last, so two cards give "a|b|". An index outside
    // the teams throws.
    std::string deckOf(std::size_t mover) const {
        std::string ids;
        for (const std::string& id : teams.at(mover))
            ids += id + "|";
        return ids;
    }

    /// A match of which the opponent's entry says whether "First" moves first.
    void startMatch(bool ownSideMovesFirst) {
        service().callBack("n:pvpSelectedOK,result:0,pvpInfo:11|First|x|0|10;22|Second|x|" +
                           std::string(ownSideMovesFirst ? "1" : "0") + "|10,cardArray:22$" + deckOf(1));
    }

    // The mode alone would not do, since it is also PvpRound during the player's own turn; the
    // offline flag tells the two apart.
    static bool helpRoundStarted() { return game().battleMode == BattleMode::PvpRound && game().opponentOffline; }

    support::ScriptedServer server;
    Teams teams;
};

TEST_F(PvpReplies, AMatchStartsAgainstTheFirstOtherSideWithItsLastDeck) {
    const std::string opponentDeck = deckOf(1);
    const std::string threeCards = teams[1][0] + "|" + teams[1][1] + "|" + teams[1][2];
    struct Case {
        std::string reply;
        BattleMode mode;
        std::int64_t opponentId;
        int opponentCards;
    };
    // In the first case the opponent's id 22 has two decks and the later one, with three cards,
    // counts; the deck listed under 11 is the player's own and is not taken for the opponent's.
    // The flag is read from the entry of 22, wherever it stands: 1 gives PvpRound, 0 gives
    // PvpWaiting.
    const Case cases[] = {
        {"n:pvpSelectedOK,result:0,pvpInfo:11|First|x|0|10;22|Second|x|1|10,cardArray:22$" + opponentDeck + ";11$" +
             deckOf(0) + ";22$" + threeCards,
         BattleMode::PvpRound, 22, 3},
        {"n:pvpSelectedOK,result:0,pvpInfo:22|Second|x|0|10;11|First|x|1|10,cardArray:22$" + opponentDeck,
         BattleMode::PvpWaiting, 22, 11},
    };
    for (const Case& each : cases) {
        joinAs(0, teams);
        service().callBack(each.reply);
        ASSERT_TRUE(findScreen<UIFight>()) << each.reply;
        EXPECT_EQ(game().battleKind, BattleKind::RealTimePvp);
        EXPECT_EQ(game().battleMode, each.mode) << each.reply;
        EXPECT_EQ(ownPlayer()->battleId, each.opponentId) << each.reply;
        EXPECT_EQ(findPlayer(he)->deckZone.size(), each.opponentCards) << each.reply;
    }

    // Without another side there is no deck, and a deck without a leader starts no battle.
    joinAs(0, teams);
    // Each of these three replies lacks something different: the first names no opponent, the
    // second has isFind:0 and no decks, and the third carries an error code despite isFind:1.
    service().callBack("n:pvpFindOK,result:0,isFind:1,pvpInfo:11|First|x|0|10,cardArray:22$" + opponentDeck);
    service().callBack("n:pvpFindOK,result:0,isFind:0,pvpInfo:22|Second|x|1|10");
    service().callBack("n:pvpFindOK,result:20001,isFind:1,pvpInfo:22|Second|x|1|10");
    EXPECT_FALSE(findScreen<UIFight>());
    EXPECT_TRUE(support::findInSight<CMessageBox>());
}

TEST_F(PvpReplies, AnAbsentOpponentsRoundIsPlayedOnceAndAgainInTheNextMatch) {
    const std::string absent = "n:isOnlineOK,online:0,round:1,newCardID:" + teams[1][1];
    // The second pass sends the same round 1 again, so it fails if the note of rounds already
    // played survives into a new match.
    for (int match = 0; match < 2; ++match) {
        joinAs(0, teams);
        startMatch(false);
        // An opponent who is online keeps the client waiting, even though round and card are the
        // same as in the absent reply.
        service().callBack("n:isOnlineOK,online:1,round:1,newCardID:" + teams[1][1]);
        EXPECT_EQ(game().battleMode, BattleMode::PvpWaiting);
        service().callBack(absent);
        EXPECT_TRUE(helpRoundStarted()) << "match " << match;
    }

    // Only a client that waits plays for the absent side; one that is choosing keeps its turn.
    joinAs(0, teams);
    startMatch(true);
    service().callBack(absent);
    EXPECT_EQ(game().battleMode, BattleMode::PvpRound);
    EXPECT_FALSE(game().opponentOffline);

    joinAs(0, teams);
    startMatch(false);
    service().callBack(absent);
    // Automatic play finishes the absent side's round 1 and the player's own round 2, which brings
    // the client back to waiting in round 3.
    hud().autoFight = true;
    runUntil([] { return game().battleMode == BattleMode::PvpWaiting && game().getRound() == 3; });
    service().callBack(absent);
    EXPECT_EQ(game().battleMode, BattleMode::PvpWaiting) << "round 1 has been played already";
    // A new round number is accepted where the repeated round 1 was not, and a card id of -1 does
    // not prevent the round from being played.
    service().callBack("n:isOnlineOK,online:0,round:3,newCardID:-1");
    EXPECT_TRUE(helpRoundStarted());
}

TEST_F(PvpReplies, AResultMovesGloryByTheServersVerdict) {
    UserInfo& own = *ownPlayer();
    own.glory = 50;
    startMatch(true);
    // Starts from a loss, so the later true can only come from the server's isWin.
    game().battleWon = false;
    UICountDown::create(30);
    // Without over:1 the reply ends the countdown but decides nothing, so the glory stays at 50.
    service().callBack("n:pvpResultOK,result:0");
    EXPECT_FALSE(runningScene().childByTag(Tag::PvpCountDown)) << "the wait is over";
    EXPECT_EQ(own.glory, 50);

    // A win adds attackHonor, 50 + 30 = 80; the loss further down subtracts it, 80 - 60 = 20.
    service().callBack("n:pvpResultOK,result:0,over:1,isWin:1,attackHonor:30");
    EXPECT_TRUE(game().battleWon);
    EXPECT_EQ(own.glory, 80);
    EXPECT_TRUE(findScreen<UIFightEnd>());
    EXPECT_TRUE(battle().ended);

    // With no battle screen left, the next verdict still changes the glory but opens no result
    // screen and leaves the countdown alone.
    closeScreensExcept({});
    UICountDown::create(30);
    service().callBack("n:pvpResultOK,result:0,over:1,isWin:0,attackHonor:60");
    EXPECT_FALSE(game().battleWon);
    EXPECT_EQ(own.glory, 20) << "no lower bound";
    EXPECT_FALSE(findScreen<UIFightEnd>()) << "no battle to end";
    EXPECT_TRUE(runningScene().childByTag(Tag::PvpCountDown));
}

TEST_F(PvpReplies, EachStateOfAMatchReplacesTheFormerOne) {
    // A successful reply without match data means that there is nothing to rejoin.
    service().callBack("n:pvpStateOK,result:0");
    EXPECT_TRUE(ownPlayer()->noPvpToRejoin);

    // A round entry holds name, new card, round number, random numbers and card count, separated
    // by dollar signs. The rounds arrive out of order here, with round 2 before round 1.
    service().callBack(
        "n:pvpStateOK,result:0,pvpBeginInfo:11|First|4|1|10;22|Rival|5|0|9,"
        "pvpInfo:First$21001$2$5|77|$9;Rival$21002$1$ $8,meCards:10001|21001,heCards:10002| |21002");
    service().callBack(
        "n:pvpStateOK,result:0,pvpBeginInfo:11|First|4|0|10;22|Rival|5|1|9,"
        "pvpInfo:Rival$21002$1$ $8;First$21001$2$5|77|$9;Rival$-1$3$1|$8,meCards:10001,heCards:10002");

    const GlobalData& state = game();
    EXPECT_FALSE(ownPlayer()->noPvpToRejoin);
    // The mover flags are swapped between the two replies, so this holds only if the second one
    // replaced the first; again the opponent's entry decides.
    EXPECT_TRUE(state.movesFirst);
    EXPECT_EQ(he, "Rival");
    EXPECT_EQ(state.videoBegin.opponent.userId, 22);
    EXPECT_EQ(state.videoBegin.own.cardIds, (std::vector<std::string>{"10001"}));
    EXPECT_EQ(state.videoBegin.opponent.cardIds, (std::vector<std::string>{"10002"}));
    EXPECT_EQ(state.lastVideoRound, 3);
    // Rounds are looked up by their number, not by their position in the reply, and the repeated
    // rounds 1 and 2 are not stored twice.
    ASSERT_EQ(state.videoRounds.size(), 3U);
    EXPECT_EQ(state.videoRounds.at(2).randomNumbers, "5|77|");
    EXPECT_EQ(state.videoRounds.at(1).newCardId, 21002);
    EXPECT_EQ(state.videoRounds.at(1).cardCount, 8);
    // This 9 is the last field of the opponent's entry in pvpBeginInfo; the 8 in the round entries
    // belongs to the single rounds.
    EXPECT_EQ(findPlayer(he)->pvpCardCount, 9);
}

TEST_F(PvpReplies, ALoginDuringAMatchKeepsTheOpponentsField) {
    startMatch(true);
    const UserInfo* opponent = findPlayer(he);
    const int fieldCards = static_cast<int>(fieldOf(he).getAllCard().size());
    // With an empty field the comparison of card counts below would prove nothing.
    ASSERT_GT(fieldCards, 0);

    service().callBack("n:pvpStateOK,result:0,pvpBeginInfo:11|First|0|0|10;22|Second|0|1|11,meCards:" + deckOf(0) +
                       ",heCards:" + deckOf(1));
    // Comparing the pointers shows that the opponent was kept and not rebuilt from the reply,
    // which would have lost the field.
    EXPECT_EQ(findPlayer(he), opponent);
    EXPECT_EQ(static_cast<int>(fieldOf(he).getAllCard().size()), fieldCards);
    EXPECT_EQ(game().battleMode, BattleMode::PvpRound);
    // The reply has no round entries, so no last round is known and the value is -1.
    EXPECT_EQ(game().lastVideoRound, -1);
    EXPECT_FALSE(battle().ended);
}

TEST_F(PvpReplies, TheOpponentListAndTheCardCheckReadTheirFields) {
    // The empty entry between the two semicolons is skipped, so Bob is at index 1. The second
    // reply has no users field and leaves the list as it was.
    service().callBack("n:pvpGetUsersOK,result:0,users:5$10001$Ann;;7$10002$Bob,beginIndex:0,endIndex:2");
    service().callBack("n:pvpGetUsersOK,result:0,beginIndex:0,endIndex:2");
    ASSERT_EQ(game().pvpUsers.size(), 2U);
    EXPECT_EQ(game().pvpUsers[1].userId, 7);
    EXPECT_EQ(game().pvpUsers[1].cardId, 10002);
    EXPECT_EQ(game().pvpUsers[1].name, "Bob");

    // This reply reports success with the word OK, so a 0, which means success in the other
    // replies here, counts as a failure, as does a missing result. The handler is called directly
    // because its return value is what gets checked.
    for (const auto& [reply, expected] : {std::pair{"n:pvpCardOK,result:OK", Service::kApplied},
                                          {"n:pvpCardOK,result:0", Service::kFailed},
                                          {"n:pvpCardOK", Service::kFailed}})
        EXPECT_EQ(service().pvpCardOK(parseMessageText(reply)), expected) << reply;
}

}  // namespace
}  // namespace kvor

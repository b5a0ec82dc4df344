/*
 * Plays matches between two connected clients and checks what the server passes on, holds back or
 * settles when one side is slow, absent or repeats itself. The fixture pairs Ann and Bob before
 * each test; the tests then send rounds and results from one side and take the pushed messages on
 * the other. Destroying a client stands for a lost connection, and settle follows so that the
 * server has dealt with it before the next step.
 */
#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

/// Ann, who moves first, and Bob in a match that has just begun.
class MatchServer : public ServerFixture {
protected:
    // Bob picks Ann by the id in front of the first '$' of the waiting list. Both sides must
    // receive the same pvpInfo, or they would play different matches.
    MatchServer() {
        ann->ask("n:pvpWant");
        const std::string annId = split(bob->ask("n:pvpGetUsers").text("users"), '$').at(0);
        const Message start = bob->ask("n:pvpSelected,enermyID:" + annId);
        EXPECT_EQ(start.text("pvpInfo"), ann->take("pvpFindOK").text("pvpInfo"));
    }

    // These initializers run after the base class has started the server and before the
    // constructor body, which needs both clients.
    std::unique_ptr<WireClient> ann = signIn("Ann");
    std::unique_ptr<WireClient> bob = signIn("Bob");
    const std::string firstRound = "n:pvpFight,attackName:Ann,roundNum:1,newCardID:21001,cardNum:3,randArray:7|9|";
};

TEST_F(MatchServer, ARoundIsForwardedOnceAndOnlyFromItsMover) {
    bob->ask(firstRound);
    EXPECT_FALSE(ann->take("pvpFightOK").has("n"));

    EXPECT_FALSE(ann->ask(firstRound).has("attackName"));
    ann->ask(firstRound);
    EXPECT_EQ(bob->take("pvpFightOK").text("randArray"), "7|9|");
    EXPECT_FALSE(bob->take("pvpFightOK").has("n"));
}

TEST_F(MatchServer, AMoverIsHurriedAndAnAbsentOneIsHelpedAndCanRejoin) {
    bob->ask("n:pvpWait");
    server->moveClock(30);
    EXPECT_TRUE(ann->take("outCardOK").has("n"));

    ann.reset();
    server->settle();
    // The server names the card to be played for Ann, and Bob then sends her round himself, marked
    // isHelp.
    EXPECT_EQ(bob->ask("n:isOnline,round:1").number("newCardID"), 21001);
    bob->ask("n:pvpFight,attackName:Ann,roundNum:1,newCardID:21001,cardNum:3,isHelp:1");

    ann = signIn("Ann");
    EXPECT_EQ(ann->ask("n:pvpState").text("pvpInfo"), "Ann$21001$1$ $3");
    bob->ask("n:pvpFight,attackName:Bob,roundNum:2,newCardID:21002,randArray:5|");
    EXPECT_FALSE(ann->take("pvpFightOK").has("n")) << "held until she has caught up";
    // Her pvpWait tells the server that she has caught up, which releases Bob's round 2.
    ann->ask("n:pvpWait");
    EXPECT_EQ(ann->take("pvpFightOK").number("roundNum"), 2);
}

TEST_F(MatchServer, EachSideLearnsTheResultOnceEvenWhenItMissedTheEnd) {
    bob.reset();
    server->settle();
    EXPECT_EQ(ann->ask("n:pvpResult,isWin:0").number("over"), 1);
    EXPECT_FALSE(ann->ask("n:pvpResult,isWin:0").has("over"));

    // Bob's unseen result has to outlast the server process, so it must come from the database.
    restartServer();
    bob = signIn("Bob");
    EXPECT_FALSE(bob->ask("n:pvpState").has("pvpBeginInfo"));
    EXPECT_EQ(bob->take("pvpResultOK").number("isWin"), 1);
    bob->ask("n:pvpState");
    EXPECT_FALSE(bob->take("pvpResultOK").has("n"));
    EXPECT_EQ(server->player("Bob").arena.glory, 30);
}

TEST_F(MatchServer, AMoverWhoLeavesAfterTheQuestionIsStillHelped) {
    bob->ask("n:pvpWait");
    EXPECT_EQ(bob->ask("n:isOnline,round:1").number("online"), 1);
    ann.reset();
    server->settle();
    server->moveClock(30);
    // Bob was told that she is online and does not ask again; the server has to correct its answer
    // by itself.
    const Message help = bob->take("isOnlineOK");
    EXPECT_EQ(help.number("online"), 0);
    EXPECT_EQ(help.number("round"), 1);
}

TEST_F(MatchServer, AGiveUpEndsTheMatchForBothAtOnce) {
    EXPECT_EQ(bob->ask("n:pvpResult,isWin:0").number("isWin"), 0);
    EXPECT_EQ(ann->take("pvpResultOK").number("isWin"), 1);
    // A loss that the other side reports as well changes nothing.
    EXPECT_FALSE(ann->ask("n:pvpResult,isWin:0").has("over"));
    EXPECT_EQ(server->player("Ann").arena.glory, 30);
    EXPECT_EQ(server->player("Bob").arena.glory, 0);
}

}  // namespace
}  // namespace localserver

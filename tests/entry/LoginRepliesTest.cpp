/*
 * Checks how server replies around login change the game's state. Each test passes reply texts to
 * the service's callBack and then looks at the player, the tables, the message boxes and the next
 * request. A reply is a list of key:value fields separated by commas, with "n" naming it, and a
 * card list may also carry binary records. Several tests send replies in a row because later ones
 * must add to, replace or leave alone what earlier ones set.
 */
#include "core/widgets/CMessageBox.h"
#include "entry/UILoading.h"
#include "tests/support/ServiceFixture.h"

namespace kvor {
namespace {

using namespace std::string_literals;
using LoginReplies = support::ServiceFixture;

// Puts the body's length in front as two base-128 digits, the higher one first: 200 bytes give 1
// and 72. The body must stay below 16384 bytes to fit. It may contain zeros, commas and colons, so
// a reader has to go by the length.
std::string record(int number, const std::string& body) {
    return format(",cardData%d:", number) + static_cast<char>(body.size() / 128) +
           static_cast<char>(body.size() % 128) + body;
}

TEST_F(LoginReplies, CardRecordsOverrideTheTablesBeforeTheCardsAreBuilt) {
    UserInfo& player = signIn();
    game().cardTable.find(10001)->Skill1 = "id='fly' n='1'";
    const int untouchedAttack = game().cardTable.find(21001)->Attack;
    // Adds 128 bytes of unknown keys, so the length needs its higher digit, and each value is a
    // comma that must not end the field.
    std::string unknownKeys;
    while (unknownKeys.size() < 128)
        unknownKeys += "zz\0,"s;
    // 10001 is 00 4E 11 in base 128, and 1490, the hash of "fly", is 00 00 0B 52.
    const std::string full = "id\0\0\x4E\x11"s + "ty\0\x01"s + "at\0\x07"s + unknownKeys + "um\0\0\x01\0\x02"s +
                             "sb\0id\0\0\0\x0B\x52n\0\0\x09"s + "bu\0\x05se\0"s + "se\0\x03"s;
    // Here a colon is the value of "hp", and the body ends before "um" has all its bytes, so
    // UpdateMoney must stay 0.
    const std::string cutShort = "id\0\0\x4E\x12ty\0\x01hp\0:um\0\x01"s;
    // 21002 is 01 24 0A; the body ends inside a second key "at".
    const std::string keyCut = "id\0\x01\x24\x0A"s + "at\0\x05"s + "at"s;

    // There is no record number 3, so reading ends there and record 4, which would set the attack
    // of 21001 to 99, must have no effect.
    service().callBack("n:cardsListOK,result:0,state:3,cards:10001$2|10002|21001$0|21002$-1|21003$4$9" +
                       record(0, full) + record(1, cutShort) + record(2, keyCut) +
                       record(4, "id\0\x01\x24\x09"s + "at\0\x63"s));

    const xmlCard& first = *game().cardTable.find(10001);
    // UpdateMoney is 1 * 16384 + 0 * 128 + 2 = 16386. The first "se" closes the block opened by
    // "sb"; the second belongs to the card and sets Set to 3.
    EXPECT_EQ(std::tuple(first.Attack, first.HP, first.UpdateMoney, first.Set), std::tuple(7, 0, 16386, 3));
    EXPECT_EQ(game().skillTable.find("fly")->BuffTurn, 5);
    EXPECT_EQ(game().cardTable.find(10002)->HP, ':');
    EXPECT_EQ(game().cardTable.find(10002)->UpdateMoney, 0);
    EXPECT_EQ(game().cardTable.find(21002)->Attack, 5);
    EXPECT_EQ(game().cardTable.find(21001)->Attack, untouchedAttack);
    EXPECT_EQ(player.ownedCards.cards.size(), 4U);
    EXPECT_EQ(getFunctionName(nextRequest()), "teamsList");
}

TEST_F(LoginReplies, TheHandbookListStartsAnewAtLoginAndThenOnlyGrows) {
    game().collectedCardIds = {21001};
    // Signing in discards the 21001 left over from before.
    service().callBack("n:signOK,result:0,userName:Ada");
    // State 2 announces more to come and state 3 completes the list. "abc" is no number and is
    // skipped.
    service().callBack("n:cardHandBookOK,result:0,state:2,cards:10001|abc");
    EXPECT_FALSE(game().collectedCardIdsLoaded);
    service().callBack("n:cardHandBookOK,result:0,state:3,cards:10002");
    EXPECT_TRUE(game().collectedCardIdsLoaded);

    // As a gift code's card arrives.
    service().callBack("n:cardHandBookOK,result:0,state:2,cards:10002|10003");
    EXPECT_TRUE(game().collectedCardIdsLoaded);
    // The late reply adds 10003, does not repeat 10002 and leaves the list marked as loaded.
    EXPECT_EQ(game().collectedCardIds, (std::vector{10001, 10002, 10003}));
}

TEST_F(LoginReplies, TheLevelDecidesTheNumberOfTeamsAndTheAttackTeamTheLeader) {
    UserInfo& player = signIn();
    // Up to level 999 the level sets the number of teams; at 1000 the reply's teamMax of 7 holds.
    for (const auto& [level, teams] : {std::pair{9, 1}, {24, 3}, {25, 4}, {999, 10}, {1000, 7}}) {
        player.setLevel(level);
        service().callBack("n:TeamDataOK,result:0,attackTeam:2,teamMax:7,teamPrice:1|50|900;2");
        EXPECT_EQ(game().teamCount, teams) << level;
    }
    EXPECT_EQ(game().teamPrices.size(), 2U);

    service().callBack("n:teamsListOK,result:0,index:1,cards:10002|21001");
    service().callBack("n:teamsListOK,result:0,index:0,cards:10001");
    // attackTeam counts from 1 and index from 0, so attack team 2 is index 1 and its first card
    // leads. The later reply for index 0 must not change that.
    EXPECT_EQ(player.leaderCardId, 10002);
}

TEST_F(LoginReplies, ARefusedLoginIsReportedAndSendsNothing) {
    for (const bool isReLogin : {false, true}) {
        for (const char* code : {"30001", "30027", "12345"}) {
            SCOPED_TRACE(code);
            game().isLoggedIn = isReLogin;
            game().reSignText = "n:reSign";
            // A request is left waiting so that the end of the test can show it was not sent.
            game().pendingRequests = {{"shopOK", "n:shop"}};

            service().callBack("n:reSignOK,userName:Ada,result:"s + code);

            EXPECT_EQ(game().isLoggedIn, isReLogin);
            EXPECT_EQ(game().reSignText, "");
            EXPECT_FALSE(findScreen<UILoading>());
            ASSERT_TRUE(support::findInSight<CMessageBox>());
            // Closed so that the next round cannot mistake this box for its own.
            support::findInSight<CMessageBox>()->close();
        }
    }
    service().menu();
    // The first request to go out is the new one, not the "shop" that was waiting.
    EXPECT_EQ(getFunctionName(nextRequest()), "menu");
}

TEST_F(LoginReplies, OnlyASuccessfulAccountReplyChangesTheAccount) {
    signIn();
    game().accountBound = false;
    for (const char* name : {"bindOK", "ChangePasswordOK", "checkSessionIDOK", "GetUDIDOK", "PPCheckKeyOK"}) {
        SCOPED_TRACE(name);
        // The name comes last, so the reply has to be read whole before it is acted on, and the
        // refused UDID must not be stored.
        service().callBack("result:40004,UDID:refused,n:"s + name);
        ASSERT_TRUE(support::findInSight<CMessageBox>());
        support::findInSight<CMessageBox>()->close();
    }
    EXPECT_FALSE(game().accountBound);
    EXPECT_EQ(game().udid, "");

    service().callBack("n:bindOK,result:0");
    service().callBack("n:GetUDIDOK,result:0,UDID:d7");
    EXPECT_TRUE(game().accountBound);
    EXPECT_EQ(game().udid, "d7");
}

TEST_F(LoginReplies, SomePlatformsAreToldWhoLoggedIn) {
    const std::map<int, std::string> cases{
        {2004, R"({"service":"","role":"Ada","level":"7"})"},
        {2020, R"({"id":2,"serverid":1,"userID":"9000000000"})"},
    };
    for (const auto& [platform, roleData] : cases) {
        java.answers["GetPlatformNum"] = platform;
        // Makes the next reply count as a first login again.
        game().isLoggedIn = false;
        service().callBack("n:signOK,result:0,userName:Ada,userID:9000000000,level:7");
        EXPECT_EQ(java.callsOf("doSthForSDK").back(), JavaArguments{roleData});
        // What is handed to the platform must not appear in the log.
        EXPECT_FALSE(sandbox.logged(roleData));
    }
    // The id does not fit into 32 bits, so it must be kept in a wider type.
    EXPECT_EQ(ownPlayer()->userId, 9'000'000'000);
}

}  // namespace
}  // namespace kvor

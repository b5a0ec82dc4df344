/*
 * Calls the service's request methods and compares what reaches the test server with the exact
 * text expected on the wire. Requests that need little more than their arguments are rows of one
 * table, which a single test walks; the other tests first set up teams, a battle mode, prices or
 * an account kind. Texts taken with nextRequest show `#` in place of the running counter, while
 * readRequest gives the text with its number. In the expected texts the keys stand in byte order,
 * capitals before small letters.
 */
#include "cards/card.h"
#include "core/LocalRecord.h"
#include "core/platform/SDKDataManager.h"
#include "core/platform/SDKDelegate.h"
#include "core/widgets/UIWaitingWindow.h"
#include "entry/account/WendaroServer.h"
#include "tests/support/ServiceFixture.h"

namespace kvor {
namespace {

using RequestTest = support::ServiceFixture;

enum class Spinner { None, Opens };

// The sender is a plain function pointer, so its lambda cannot capture: whatever a request takes
// besides its arguments must be put into game() before the table is walked.
struct Request {
    void (*send)(Service&);
    const char* text;
    Spinner spinner = Spinner::None;
};

// One of each shape, and those whose wire name or keys are not what the operation's name suggests.
const Request kRequests[]{
    {[](Service& s) { s.drawCard(1, 2, 1, 7, 9); },
     "free:7,guideCard:9,isCombo:1,level:2,n:drawCard,payment:1,ran:#"},
    {[](Service& s) { s.guide(false); }, "n:guide,ran:#"},
    {[](Service& s) { s.guide(true); }, "index:3003,mark:6,n:guide,ran:#"},
    {[](Service& s) { s.LoginGain(); }, "n:LoginGain"},
    {[](Service& s) { s.SaveLoginGain(7); }, "aimDays:7,n:SaveLoginGain", Spinner::Opens},
    {[](Service& s) { s.getServiceInfo(); }, "n:getService,ran:#"},
    {[](Service& s) { s.chat("a,b:c"); }, R"(content:a\,b\:c,n:chat,ran:#)"},
    {[](Service& s) { s.giftCode("x,n:sign"); }, R"(giftCode:x\,n\:sign,n:giftCode,ran:#)"},
    {[](Service& s) { s.composeCard(20001); }, "FragmentCard:20001,n:composeCard,ran:#"},
    {[](Service& s) { s.sellCard(); }, "CardID:,n:sellCard,ran:#"},
    {[](Service& s) { s.pvpSaveCards(); }, "cards:,n:pvpSaveCards,ran:#"},
    {[](Service& s) { s.ResetMission(-4); }, "MissionID:-4,n:ResetMission,ran:#"},
    {[](Service& s) { s.grainMission(3, 12); }, "isWin:1,missionID:3,n:grainMission,ran:#,round:12"},
    {[](Service& s) { s.tournamentResult(5'000'000'001, 2, 0); },
     "attackID:5000000001,defenseID:2,fightResult:0,n:tournamentResult,ran:#"},
    {[](Service& s) { s.PVPSelected(8); }, "enermyID:8,n:pvpSelected,ran:#", Spinner::Opens},
    {[](Service& s) { s.pvpBuyGoods(2); }, "goodsIndex:2,n:pvpBuyGoods,ran:#", Spinner::Opens},
    {[](Service& s) { s.paymentOrder(2, "u", 6.5f, "1"); },
     "UIN:u,charge:6.500000,extra:1,n:paymentOrder,productID:2,ran:#", Spinner::Opens},
    {[](Service& s) { s.WenDaroSessionID("u", "s", "t", 1001); },
     "Uin:u,n:WenDaroSessionID,platform:1001,ran:#,sessionID:s,tokenKey:t", Spinner::Opens},
};

// The state set here is what some rows read back: guide(true) sends 3003 and 6, and grainMission
// turns battleWon into isWin:1. A new row that depends on other state needs it set before the
// loop.
TEST_F(RequestTest, EachGoesOutAsTheServerExpectsIt) {
    signIn();
    game().guideIndex = 3003;
    game().guideMark = 6;
    game().battleWon = true;
    for (const Request& request : kRequests) {
        request.send(service());
        EXPECT_EQ(nextRequest(), request.text);
        EXPECT_EQ(findScreen(ScreenKey::Spinner) != nullptr, request.spinner == Spinner::Opens) << request.text;
        // Closed after each row, or a spinner opened by one request would be found again at the
        // next row that expects none.
        UIWaitingWindow::CloseWaitingWindow();
    }
}

// The uncounted request goes between two counted ones. If it took a number as well, the last
// request would carry first + 2.
TEST_F(RequestTest, OnlyCountedRequestsAdvanceTheCounter) {
    service().menu();
    service().CopyCard(1);
    service().rank();
    const int first = parseMessageText(server.readRequest()).number("ran");
    EXPECT_EQ(server.readRequest(), "cardID:1,n:CopyCard");
    EXPECT_EQ(parseMessageText(server.readRequest()).number("ran"), first + 1);
}

// Index 1 fills the second of the ten groups, and an empty group is a lone bar. The own index
// counts from 0 and the wire from 1, so curTeam 1 goes out as team 2. The cards come out as 10001,
// 21003 although they were put in the other way round.
TEST_F(RequestTest, TheTeamsGoOutAsTenGroups) {
    UserInfo& player = signIn();
    for (const int id : {21003, 10001})
        ASSERT_TRUE(player.initWithID(id));
    player.putCardsFromHandsToTeam({21003, 10001}, 1);
    game().curTeam = 1;

    service().CardGroupAdd();
    EXPECT_EQ(nextRequest(),
              "array:|;10001|21003|;|;|;|;|;|;|;|;|;,attackTeam:2,defenseTeam:2,n:CardGroupAdd,ran:#");
    // Sending the teams also copies the current team's index, still counted from 0, into pvpTeam.
    EXPECT_EQ(game().pvpTeam, 1);
}

// The call made in PvpWaiting must send nothing, so the first text to arrive is that of round 4,
// not round 1. Each random number is followed by a bar, which makes {5, 10000} into 5|10000| and
// an empty list into an empty value. The help flag is sent only when it is set.
TEST_F(RequestTest, APvpRoundIsHeldBackWhileWaitingForTheOpponent) {
    UserInfo& player = signIn();
    player.battleId = 77;
    ASSERT_TRUE(player.initWithID(21003));
    player.deckZone.add(player.getCardByCardID(21003));
    // Two entries in the hand against one in the deck: cardNum:2 can then only be the size of the
    // hand.
    player.handZone.handCards.assign(2, player.getCardByCardID(21003));

    game().battleMode = BattleMode::PvpWaiting;
    service().pvpFight(1, "a", "b", 1, {}, false);
    game().battleMode = BattleMode::PvpRound;
    service().pvpFight(21003, "a", "b", 4, {5, 10000}, false);
    service().pvpFight(0, "b", "a", 5, {}, true);
    EXPECT_EQ(nextRequest(),
              "attackName:a,cardNum:2,defenseName:b,enermyID:77,n:pvpFight,newCardID:21003,randArray:5|10000|,"
              "roundNum:4");
    EXPECT_EQ(
        nextRequest(),
        "attackName:b,cardNum:2,defenseName:a,enermyID:77,isHelp:1,n:pvpFight,newCardID:0,randArray:,roundNum:5");
}

// Products are numbered from 1, so order 2 is the second price entry, and its price 4.5 is written
// with two decimals as 4.50. The token has to be in the message and yet absent from the log.
TEST_F(RequestTest, AnOrderNamesItsProductAndKeepsItsTokenOutOfTheLog) {
    SDKDataManager::priceList = {{"gems1", 1, 60}, {"gems2", 4.5f, 300}};
    SDKDataManager::access_token = "secret";
    service().WenDaroOrder(2);

    const ServiceMessage order = parseMessageText(server.readRequest());
    EXPECT_EQ(order.text("productid"), "gems2");
    EXPECT_EQ(order.text("ordermoney"), "4.50");
    EXPECT_EQ(order.text("access_token"), "secret");
    EXPECT_EQ(SDKDataManager::item_id, 2);
    EXPECT_FALSE(sandbox.logged("secret"));
}

// The 9 passed in does not reach the wire: for this kind of account both bind and platform go out
// as 0.
TEST_F(RequestTest, AQuickAccountOfTheAccountServerLogsInUnbound) {
    SDKDelegate::getInstance()->platformKind = PlatformKind::kAccountServer;
    WendaroServer::GetInstance()->m_isQuickAccount = true;
    service().sign("guest", "pw", 9);
    EXPECT_EQ(nextRequest(), "account:guest,bind:0,n:sign,passWord:pw,platform:0,ran:#");
}

}  // namespace
}  // namespace kvor

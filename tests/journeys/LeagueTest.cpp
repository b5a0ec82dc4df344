/*
 * Plays the league mode through the game's own screens against the local server: buying a ticket,
 * building a deck, browsing the catalogue, a match and the shop. Each test signs in with a
 * function that shapes the stored account, opens a tab from the action screen, then taps and drags
 * as a player would. Results are checked on the screen, in the client's PvpManager and in the
 * server's record, so a change that reaches only one of them fails.
 */
#include "battle/UIFight.h"
#include "collection/detail/CardDetail.h"
#include "core/player/UserInfo.h"
#include "core/text/Duration.h"
#include "core/widgets/CMessageBox.h"
#include "modes/action/UIAction.h"
#include "modes/league/PvpArmyGuide.h"
#include "modes/league/PvpCardManage.h"
#include "modes/league/PvpManager.h"
#include "modes/league/PvpShop.h"
#include "tests/support/CardSight.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace kvor {
namespace {

using namespace support;

constexpr auto kLeagueTab = "1e010_league.png";
constexpr auto kShopTab = "1e010_2b.png";
constexpr auto kMainTab = "1d001_1.png";
constexpr auto kEditorTab = "1d002_1.png";

// The exact gold checks below count down from this 1000, so changing it breaks them.
void veteran(localserver::Player& me) {
    me.level = 30;
    me.gold = 1000;
}

void ticketHolder(localserver::Player& me) {
    veteran(me);
    me.league.hasTicket = true;
}

// Keeps the order of the cards, so comparing two results also compares the sequence.
std::vector<int> idsOf(const CardArray& cards) {
    std::vector<int> ids;
    for (const card* each : cards)
        ids.push_back(each->cardId);
    return ids;
}

class League : public Journey {
protected:
    // Waits until the action screen has gone, so that the next tap cannot land on it.
    void open(const char* tab) {
        goTo(player, BarButton::Action);
        player.tap(picture(tab));
        player.expectGone(nodeOf<UIAction>());
    }

    // Shifts x alone by the edge offset, so the same written coordinates serve different screen
    // sizes.
    static Point at(float x, float y) { return {x + game().edgeOffset, y}; }
    static PvpManager& league() { return *PvpManager::getInstance(); }
    // Returns a copy of the server's record as it is at the call, so ask again after each step.
    localserver::League stored() { return server.player(kName).league; }
};

TEST_F(League, ATicketLeadsToADeckThatSurvivesLeaving) {
    signIn(veteran);
    open(kLeagueTab);
    player.screenshot("league-start");
    player.tap(text(20414));
    player.wait(1);
    player.screenshot("league-ticket");
    player.tap("150 Gold");
    player.expectScreen<PvpCardManage>();
    // 1000 gold less the 150 of the ticket.
    EXPECT_EQ(ownPlayer()->getGold(), 850);
    // Counted before any card moves, as the base for the last check.
    const std::size_t dealt = league().ownedCards.size();

    player.tap(picture("1d007_2a.png"));
    player.drag(at(90, 200), at(118, 500));
    player.tap(picture("1d007_3a.png"));
    for (int joined = 0; joined < 4; ++joined)
        player.drag(at(90, 200), at(540, 480));
    // Five cards were dragged in and this one goes out again, which leaves the four asserted
    // below.
    player.drag(at(294, 562), at(294, 200));
    const auto deck = idsOf(league().chosenCards);
    ASSERT_EQ(deck.size(), 4U);
    player.wait(1);
    player.screenshot("league-deck");

    // Nothing confirms the deck first: going to another screen must itself have stored it.
    open(kLeagueTab);
    EXPECT_EQ(stored().deck, deck);
    player.expectText("Wins: 0");
    player.screenshot("league-main");
    player.tap(picture(kEditorTab));
    for (const int id : deck)
        player.expect(cardFace(id));
    // Cards in the deck are not counted among the owned ones, so the pool is four short of the
    // deal.
    EXPECT_EQ(league().ownedCards.size(), dealt - deck.size());
}

TEST_F(League, AFullDeckSwapsACardIntoThePool) {
    signIn([](localserver::Player& me) {
        ticketHolder(me);
        me.league.deck = {21001, 21002, 21003, 21004, 21005, 21006, 21007, 21008, 22001, 22002};
        me.league.pool = {22005};
    });
    open(kLeagueTab);
    player.tap(picture(kEditorTab));
    // Drops the pool's only card, 22005, on the first of ten. 21001 must return to the pool, and
    // the deck stays at ten.
    player.drag(at(90, 200), at(294, 562));
    player.tap(picture(kMainTab));
    player.expectText("Wins: 0");
    EXPECT_EQ(stored().pool, std::vector{21001});
    EXPECT_EQ(stored().deck.size(), 10U);
}

TEST_F(League, TheCatalogueIsKeptForTheSeason) {
    player.device.screen = {960, 640};
    signIn(veteran);
    for (const bool firstVisit : {true, false}) {
        open(kLeagueTab);
        // Without the server's reply, the second visit can show cards only from what the client
        // kept of the first.
        if (!firstVisit)
            server.withholdReply("pvpBaseCardOK");
        player.tap(text(20413));
        player.expect(nodeOf<CCard>());
        player.wait(1.5f);
        player.screenshot("league-catalogue-960");
        // The front page's ticket button lies beneath this card.
        player.tap(at(690, 180));
        // A message box here would mean that the tap had gone through the card to the button.
        EXPECT_FALSE(player.sees(nodeOf<CMessageBox>()));
        player.expectScreen<CardDetail>().removeFromParent();
        player.tap(picture("6b003_1.png"));
        player.expectText(text(20412));
    }
}

TEST_F(League, AMatchIsFoundForTwoTicketHoldersAndCounts) {
    signIn(ticketHolder);
    const auto rival = signInOther("Ada", ticketHolder);
    // Ada queues first, so the player's own request finds her waiting.
    ASSERT_EQ(rival->ask("n:pvpToMakePair,ran:1").text("result"), "0");
    open(kLeagueTab);
    player.tap(text(20428));
    player.expectScreen<UIFight>();
    EXPECT_EQ(game().battleKind, BattleKind::RealTimePvp);
    EXPECT_EQ(he, "Ada");
    EXPECT_EQ(game().battleMode, BattleMode::PvpWaiting);
    EXPECT_EQ(rival->take("pvpFindOK").text("isFind"), "1");

    // The rival moves first, and gives up instead.
    EXPECT_EQ(rival->ask("n:pvpResult,isWin:0,ran:2").text("isWin"), "0");
    // The rival's reported loss has to end the match here as a win, without a card being played.
    awaitResult(player);
    EXPECT_TRUE(game().battleWon);
    player.screenshot("league-match-won");
    EXPECT_EQ(stored().wins, 1);
    EXPECT_EQ(server.player("Ada").league.losses, 1);
    EXPECT_EQ(ownPlayer()->glory, server.player(kName).arena.glory);
    leaveResult(player);
}

TEST_F(League, TheShopSellsOnceRestocksAndRenewsItself) {
    signIn([](localserver::Player& me) {
        veteran(me);
        // Exactly enough for the goods priced 80 and 10.
        me.league.badges = 90;
    });
    open(kShopTab);
    player.expectText(text(20426));
    const int cardId = league().shopGoods.at(3).itemId;
    const int fragments = ownPlayer()->getFragment();
    player.tap("80");
    player.tap("10");
    // Both purchases must have arrived before the cards and fragments are read.
    player.waitUntil("both purchases", [] { return league().boughtGoods.size() == 2; });
    EXPECT_TRUE(ownPlayer()->getCardByCardID(cardId));
    EXPECT_EQ(ownPlayer()->getFragment(), fragments + 50);
    // This offer is already sold, so a second tap must not even ask.
    player.tap("80");
    EXPECT_FALSE(player.sees(nodeOf<CMessageBox>()));
    player.screenshot("league-shop");

    player.tap("250");
    player.tap(text(Text::Ok));
    player.tap(text(20427));
    player.waitUntil("new stock", [] { return league().boughtGoods.empty(); });
    EXPECT_EQ(ownPlayer()->getGold(), 980);
    player.moveClock(kDay);
    // The goods are read only after the renewal, since their ids may differ from the old stock.
    player.waitUntil("the next day's stock", [] { return league().shopResetCount == 0; });

    player.tap(cardFace(league().shopGoods.at(4).itemId));
    player.expectScreen<CardDetail>().removeFromParent();
}

TEST_F(League, GoodsOfAnUnknownKindShowAPlainPicture) {
    signIn(veteran);
    open(kShopTab);
    player.expectText(text(20426));
    server.push(kName, "n:pvpGetShopInfoOK,result:0,shopInfo:7|0|3|40;1|99999|1|60,nextTime:1900000000,resetNum:0");
    // The regular stock reaches at least index 4, as the test above uses it, so a size of 2 marks
    // the pushed offers.
    player.waitUntil("the odd offer", [] { return league().shopGoods.size() == 2; });
    player.expectText("60");
    player.wait(1);
    player.screenshot("league-shop-unknown");
}

}  // namespace
}  // namespace kvor

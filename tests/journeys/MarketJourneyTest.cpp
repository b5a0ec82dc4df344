/*
 * Plays the market from pool to result: free and paid draws, room for cards, the card shelf,
 * energy, recharging and gift codes. Tests seed the account on the server, act through taps and
 * then compare the client's currencies and cards with the server's record, so a wrong charge shows
 * on either side. A draw has to be followed through its reveal before the result can be used or
 * left. Some tests push replies, withhold them or move the clock to reach states that taps alone
 * would not.
 */
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "collection/market/Choose10Combo.h"
#include "collection/market/UIMarketCard.h"
#include "collection/market/UIMarketPay.h"
#include "collection/market/UIMarketPick.h"
#include "collection/market/UIMarketShop.h"
#include "core/platform/SDKDataManager.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CCard.h"
#include "core/widgets/CMessageBox.h"
#include "engine/widgets/TextField.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace support {
namespace {

using namespace kvor;

// Upper limit in seconds for waiting until a reveal has run to its end; the wait is over as soon
// as the button appears.
constexpr float kWholeReveal = 45;
constexpr auto kCardShopTab = "5a002_a.png";
constexpr auto kItemShopTab = "5a003_a.png";

class MarketJourney : public Journey {
protected:
    // The optional seed runs last, so it can add to the account or override the gold and money
    // given here. It is tested first because it is empty by default.
    void openMarket(int gold, int money, const Seed& seed = {}) {
        signIn([&](localserver::Player& me) {
            me.gold = gold;
            me.money = money;
            if (seed)
                seed(me);
        });
        goTo(player, BarButton::Market);
    }

    // Requires a message box at the time of the call and searches inside it only, so that an "OK"
    // elsewhere on the screen is not hit.
    Target button(const Target& target) { return target.within(&player.expectScreen<CMessageBox>()); }

    void awaitReveal() { player.expect("Draw 1 more", kWholeReveal); }
    void leaveResult() { player.tap(Target("Back").within(&player.expectScreen<UIMarketPick>())); }

    // The cards are compared as multisets: their order does not matter, but a second copy of a
    // card counts.
    void expectAgreementWithServer() {
        const localserver::Player recorded = server.player(kName);
        EXPECT_EQ(ownPlayer()->getGold(), recorded.gold);
        EXPECT_EQ(ownPlayer()->getMoney(), recorded.money);
        EXPECT_EQ(ownPlayer()->getFragment(), recorded.fragments);
        EXPECT_EQ(ownPlayer()->cardCapacity, recorded.cardCapacity);
        std::multiset<int> owned;
        for (const card* each : ownPlayer()->ownedCards.cards)
            owned.insert(each->cardId);
        EXPECT_EQ(owned, std::multiset<int>(recorded.cards.begin(), recorded.cards.end()));
    }

    // The predicate is run after this function has returned, so it holds the id by value.
    static Target faceOf(int cardId) {
        return {"card " + std::to_string(cardId), [cardId](Node& node) {
                    const auto* face = dynamic_cast<CCard*>(&node);
                    return face && face->info().cardId == cardId;
                }};
    }

    static std::size_t cardCount() { return ownPlayer()->ownedCards.cards.size(); }
};

TEST_F(MarketJourney, AFreeDrawStartsItsCountDown) {
    openMarket(0, 0);
    const std::size_t before = cardCount();
    player.screenshot("market-draws");
    player.press(picture("5b002_c.png"));
    player.expectText("Elite Command");
    player.screenshot("market-pool-tip");
    player.release();

    player.tap(Target("Free").nth(0));
    awaitReveal();
    player.screenshot("market-single-draw");
    leaveResult();
    // Matches 00:09:50 to 00:09:59, so up to ten seconds may pass between the draw and this check
    // of a countdown of ten minutes.
    player.expectText("00:09:5");
    player.screenshot("market-count-down");
    EXPECT_EQ(cardCount(), before + 1);
    expectAgreementWithServer();

    // Jumps past the rest of the countdown, after which the free draw must be offered again.
    player.moveClock(600);
    player.expectText("Free today: 4");
}

TEST_F(MarketJourney, ATenDrawFillsTwoRowsAndATapOpensTheCardUnderIt) {
    player.device.screen = {960, 640};
    // Ten single draws at 280 would cost 2800, more than the account has. The draw of ten costs
    // 2500, which leaves the 100 checked below.
    openMarket(2600, 0);
    player.screenshot("market-draws-960");
    player.tap("280");
    player.wait(1);
    player.screenshot("market-choice");
    player.tap("Draw 10");
    awaitReveal();
    player.screenshot("market-ten-draw");
    EXPECT_EQ(ownPlayer()->getGold(), 100);
    expectAgreementWithServer();

    std::map<long, int> cardsByRow;
    const auto faces = nodeOf<CCard>().matches();
    // Dividing by ten and rounding puts cards of nearly equal height into one row: centres around
    // y = 270 fall under 27 and those around 480 under 48.
    for (const Seen& face : faces)
        ++cardsByRow[std::lround(face.area.centre().y / 10)];
    EXPECT_EQ(cardsByRow, (std::map<long, int>{{27, 5}, {48, 5}}));

    // The id is read before the tap changes the screen. The tap lands 4 points inside the card's
    // corner, so the area that takes touches must reach that far.
    const Seen& last = faces.back();
    const int cardId = static_cast<CCard*>(last.node)->info().cardId;
    player.tap(last.area.origin + Point{4, 4});
    EXPECT_EQ(player.expectScreen<CardDetail>().shownCard()->cardId, cardId);
}

TEST_F(MarketJourney, TheRevealGrowsWithTheQuality) {
    openMarket(0, 0);
    for (const int stars : {3, 4, 5}) {
        const auto drawn = std::ranges::find(game().cardTable, stars, &xmlCard::Rarity);
        // The reply is pushed without a request, which allows a chosen card for each quality. The
        // server's record does not change, so the two sides are not compared here.
        server.push(kName, format("n:drawCardOK,result:0,gold:0,money:0,cards:%d$0", drawn->ID));
        if (stars == 5) {
            // Eight pictures 0.38 s apart cover about the first three seconds of the reveal.
            for (int frame = 1; frame <= 8; ++frame) {
                player.wait(0.38f);
                player.screenshot(format("market-reveal-frame-%d", frame));
            }
        }
        awaitReveal();
        player.screenshot(format("market-reveal-%d-stars", stars));
        // Near the edge of the card as drawn, on a wide screen, where a box that forgot the edge would miss it.
        const engine::Rect face = faceOf(drawn->ID).matches().at(0).area;
        player.tap(face.origin + Point{face.size.width - 6, 6});
        EXPECT_EQ(player.expectScreen<CardDetail>().shownCard()->cardId, drawn->ID);
        player.tap(Point{20, 20});
        player.expectGone(nodeOf<CardDetail>());
        leaveResult();
        // The old cards must be gone before the next round, which searches the scene for faces
        // again.
        player.expectGone(nodeOf<CCard>());
    }
}

TEST_F(MarketJourney, APoolThatTurnsFreeUnderItsDialogStillChargesForTen) {
    openMarket(0, 100000);
    // Uses up the free draw of the second pool, so that its button shows the price of 10000.
    player.tap(Target("Free").nth(1));
    awaitReveal();
    leaveResult();

    player.tap("10000");
    player.expectScreen<Choose10Combo>();
    player.wait(1);
    player.screenshot("market-choice-money");
    // A day passes while the dialog is open, which makes the pool free again. The ten draws must
    // still cost 10 * 10000, the whole 100000.
    player.moveClock(24 * 3600);
    player.wait(2);
    player.tap("Draw 10");
    player.expectScreen<UIMarketPick>();
    EXPECT_EQ(ownPlayer()->getMoney(), 0);
    expectAgreementWithServer();
}

TEST_F(MarketJourney, AFullCollectionLeadsToBuyingRoom) {
    // The capacity equals the number of cards, so there is no room for even one more and the draw
    // leads to the offer to expand.
    openMarket(100, 0, [](localserver::Player& me) { me.cardCapacity = static_cast<int>(me.cards.size()); });
    player.tap(Target("Free").nth(0));
    player.tap("Expand");
    player.expectScreen<UIMarketShop>();
    player.wait(0.5f);
    player.screenshot("market-items");

    player.tap(picture("5d001.png"));
    player.tap(button("OK"));
    player.expectText("now hold more cards");
    // The capacity was equal to the card count, which the refused draw left unchanged, so the
    // count plus 10 is the enlarged capacity.
    EXPECT_EQ(ownPlayer()->cardCapacity, cardCount() + 10);
    expectAgreementWithServer();
}

TEST_F(MarketJourney, ADrawWhoseReplyIsLostIsChargedAndGivenOnce) {
    openMarket(100, 0);
    const std::size_t before = cardCount();
    // Must come before the draw is sent. The server carries the draw out, but the client does not
    // hear of it before the connection is cut.
    server.withholdReply("drawCardOK");
    player.tap("80");
    player.tap("Draw 1");
    server.cutConnections();
    player.expect("Reconnect", 30);
    player.tap("Reconnect");
    // The reveal has to come from the reconnection alone, as the draw is not tapped again. One
    // charge of 80 leaves 20 of the 100 gold.
    awaitReveal();
    EXPECT_EQ(ownPlayer()->getGold(), 20);
    EXPECT_EQ(cardCount(), before + 1);
    expectAgreementWithServer();
}

TEST_F(MarketJourney, RechargingFromTheResultClosesTheResult) {
    openMarket(0, 1000);
    // The free draw leaves the 1000 money untouched; that is too little for ten more, and with no
    // gold the exchange fails as well, which leads on to the recharge.
    player.tap(Target("Free").nth(0));
    awaitReveal();
    player.tap("Draw 10 more");
    player.tap(button("Buy"));
    player.expectText("Exchange gold for money?");
    player.tap(button("OK"));
    player.expectText("Not Enough Gold");
    player.tap(button("OK"));
    player.expectScreen<UIMarketPay>();
    // Both the result and its cards have to go, or they would remain under the payment screen.
    EXPECT_FALSE(player.sees(nodeOf<UIMarketPick>()));
    EXPECT_FALSE(player.sees(nodeOf<CCard>()));
}

TEST_F(MarketJourney, ABoughtCardStaysOffTheShelfOfItsBuyerAlone) {
    constexpr int kGrenadier = 22001;
    openMarket(0, 600, [](localserver::Player& me) { me.level = 2; });
    player.tap(picture(kCardShopTab));
    player.wait(1);
    player.screenshot("market-cards");
    player.tap("500");
    player.expectText("Recruited: [Grenadier]");
    player.expectGone(faceOf(kGrenadier));
    expectAgreementWithServer();

    signInAgain();
    goTo(player, BarButton::Market);
    player.tap(picture(kCardShopTab));
    // Waiting for a price on the shelf shows that the list has been filled; before that, the
    // missing card would prove nothing.
    player.expectText("1500");
    EXPECT_FALSE(player.sees(faceOf(kGrenadier)));

    // The list outlives the account: what another player's login is told must bring the card back.
    UIMarketCard::InitData(signInOther("Other")->ask("n:BuyCardData").text("cards"));
    // Switching to the other tab and back builds the shelf anew from the list just set.
    player.tap(picture(kItemShopTab));
    player.tap(picture(kCardShopTab));
    player.tap(faceOf(kGrenadier));
    player.expectScreen<CardDetail>();
}

TEST_F(MarketJourney, EnergyWithoutGoldLeadsToARechargeThatIsDoubledOnce) {
    openMarket(0, 0, [](localserver::Player& me) { me.energy = 0; });
    player.tap(picture(kItemShopTab));
    player.tap(picture("5d003.png"));
    player.wait(1);
    player.screenshot("market-quick-buy");
    player.tap(button("OK"));
    player.expectText("Not Enough Gold");
    player.tap(button("OK"));
    player.wait(1);
    player.screenshot("market-recharge");

    // The same price is paid twice. The first payment brings 120 gold and the second 65, so 185 in
    // all; the energy then costs 50, which leaves the 135 checked below.
    for (const char* receipt : {"received 120 Gold", "received 65 Gold"}) {
        player.tap("Price: 6.00");
        player.expectText(receipt);
        player.tap(button("OK"));
    }
    player.tap(Point{20, 20});
    player.expectGone(nodeOf<UIMarketPay>());

    player.tap(picture("5d003.png"));
    player.tap(button("OK"));
    player.expectText("Energy:60/");
    player.expectText("75");
    EXPECT_EQ(ownPlayer()->getGold(), 135);
    expectAgreementWithServer();

    // Shows that the payment was logged at all, without which the absence of the values below
    // would mean little.
    EXPECT_TRUE(sandbox.logged("Pay Success"));
    for (const std::string& secret : {SDKDataManager::access_token, {"item_price"}, {"apporderId"}, {"orderID"}})
        EXPECT_FALSE(sandbox.logged(secret)) << secret;
}

TEST_F(MarketJourney, AGiftCodeRedeemsOnceAndThenWarns) {
    signIn();
    const std::size_t before = cardCount();
    goTo(player, BarButton::Other);
    const auto redeem = [&] {
        player.tap(nodeOf<TextField>());
        player.type("VETERAN");
        player.tap("Redeem");
    };

    player.tap("Gift Code");
    // An empty code must be refused with the popup still open, as the first redemption carries on
    // in it.
    player.tap("Redeem");
    player.expectText("Please enter a code.");
    redeem();
    player.expectText("Reward received");
    player.wait(1);
    player.screenshot("gift-reward");
    player.tap(button("OK"));
    EXPECT_EQ(cardCount(), before + 1);

    player.tap("Gift Code");
    redeem();
    player.expectText("already been used");
    player.screenshot("gift-code");
    // Also confirms that the refused second attempt gave nothing on either side.
    expectAgreementWithServer();
}

TEST_F(MarketJourney, AGiftCodeRedeemedFromTheHomePageShowsTheNewCounts) {
    signIn([](localserver::Player& me) {
        me.gold = 300;
        me.money = 4400;
    });
    player.tap("Lv.1");
    player.tap("Gift Code");
    player.tap(nodeOf<TextField>());
    player.type("WELCOME");
    player.tap("Redeem");
    player.tap(button("OK"));
    // The code adds 100 gold to 300 and 10000 money to 4400. The home page must show the sums
    // without a new sign-in.
    player.expectText("400");
    player.expectText("14,400");
}

}  // namespace
}  // namespace support

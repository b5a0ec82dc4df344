/*
 * Checks how the client handles the server's market and payment replies, from the price data to
 * the crediting of bought gold. The fixture signs a player in and feeds the service one market
 * reply and one price list, so the tests start from the same offers. A test then passes in further
 * reply texts or taps on market screens, and looks at the game state, the visible widgets, the
 * recorded Java calls or the next request. Many prices, item ids and limits expected below come
 * from the two texts in the constructor, so a change there shifts several tests.
 */
#include "collection/market/Prices.h"
#include "collection/market/UIMarketCard.h"
#include "collection/market/UIMarketDisplay.h"
#include "collection/market/UIMarketPay.h"
#include "collection/market/UIQuickBuy.h"
#include "core/LocalRecord.h"
#include "core/platform/SDKDataManager.h"
#include "core/platform/SDKDelegate.h"
#include "core/platform/SimpleJson.h"
#include "core/widgets/CMessageBox.h"
#include "entry/account/WendaroServer.h"
#include "tests/support/ServiceFixture.h"

namespace support {
namespace {

using namespace kvor;

class MarketReplies : public ServiceFixture {
protected:
    MarketReplies() {
        game().isLoggedIn = true;
        // The entries 9|9 and 2|20 have fewer fields than their neighbours, and the first test
        // counts on their being left out. Energy is listed at 50, but valueEnergy:75 is the price
        // that applies.
        receive(
            "n:marketDataOK,result:0,firstCharge:0,validTime:3,valueCard:51,valueEnergy:75,"
            "drawCard:300|30|1|10|0|0|0;200|-1|0|60|0|5|2;9|9,"
            "shopping:1|50|900|0|0|10;2|20;3|50|0|2|5|60;4|30|0|0|10|10000,"
            "charge:1|250|0|25|1|0;2|65|5|6|0|1;3|330|30|30|0|1");
        // Item 3 is on sale in the market data but has no price in this list, which the test of
        // orders without a price relies on.
        receive("n:WenDaroPriceListOK,result:0,price:gold1|25|250;gold2|6.5|60;broken");
    }

    static void receive(const std::string& reply) { service().callBack(reply); }
    static bool sees(const Target& target) { return target.spot().has_value(); }

    void showRecharge() {
        UIMarketPay::open();
        advance(1);
    }

    // As a member initializer this runs before the constructor body, so the player exists when the
    // first reply arrives.
    UserInfo& own = signIn();
};

TEST_F(MarketReplies, MarketDataOffersOnlyWhatIsComplete) {
    const auto& pools = game().drawCards;
    ASSERT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools[0].goldComboPrice, 2500);
    EXPECT_EQ(pools[0].moneyComboPrice, 300);
    EXPECT_EQ(pools[0].freePerDay, TDrawCard::kUnlimited);
    EXPECT_EQ(pools[1].goldComboPrice, 1800);

    const TShopping* energy = findGoods(Goods::Energy);
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->goldPrice, 75);
    // The energy entry 3|50|0|2|5|60 has 2 bought out of 5, which leaves 3.
    EXPECT_EQ(purchasesLeft(*energy), 3);
    EXPECT_EQ(findGoods(Goods::Money)->goldPrice, 30);

    // Goods without a usable offer must open nothing at all, not a box with an empty price.
    UIQuickBuy::QuickBuy(Goods::PkPoints, Payment::Gold);
    EXPECT_TRUE(runningScene().children().empty());

    showScreen(UIMarketDisplay::create())->EnterPage(MarketPage::Recharge);
    advance(1);
    EXPECT_TRUE(sees(picture("5b002_b.png")));
    EXPECT_FALSE(sees(picture("5b002_c.png")));
    EXPECT_EQ(picture("5c002_1.png").matches().size(), 3u);
}

TEST_F(MarketReplies, EnergyIsBoughtUpToItsDailyLimit) {
    own.setGold(500);
    own.setEnergy(20);
    // With 4 of 5 already bought, the reply below is the fifth purchase and uses up the limit, so
    // the quick buy at the end is turned down.
    findGoods(Goods::Energy)->boughtToday = 4;
    // Moves the clock on, so a tick left over from the sign-in would differ from now().
    advance(5);
    receive("n:shopOK,result:0,goodsID:3,gold:425,money:0,num:120,realValueNext:100");
    EXPECT_EQ(game().lastEnergyTick, now());
    EXPECT_EQ(findGoods(Goods::Energy)->goldPrice, 100);
    // The report carries the 100 energy gained (20 to 120) and the 75 gold spent (500 to 425),
    // although the price has already risen to 100 for the next purchase.
    EXPECT_EQ(java.callsOf("onPurchase"), (std::vector<JavaArguments>{{std::string("购买弹药"), 100, 75.0}}));

    UIQuickBuy::QuickBuy(Goods::Energy, Payment::Gold);
    advance(1);
    EXPECT_TRUE(sees("cannot buy any more"));
}

TEST_F(MarketReplies, ARefusedPurchaseCallsOffTheWaitingAttack) {
    game().cardActionContext = CardActionContext::ArenaPurchase;
    receive("n:shopOK,result:20021");
    EXPECT_EQ(game().cardActionContext, CardActionContext::None);
}

TEST_F(MarketReplies, ACardBoughtWhileTheShopIsClosedStillArrives) {
    own.setLevel(1);
    own.setMoney(500);
    receive("n:BuyCardDataOK,result:0,cards:22001");
    showScreen(UIMarketDisplay::create())->EnterPage(MarketPage::CardShop);
    // The search is limited to the card page because the player also owns exactly 500, a text that
    // could appear elsewhere on the screen.
    tap(Target("500").within(UIMarketDisplay::findPage<UIMarketCard>()));
    closeScreen<UIMarketDisplay>();

    // The reply names no card, so the client has to remember the chosen one somewhere that
    // outlives the closed page.
    receive("n:BuyCardOK,result:0,Money:0");
    EXPECT_TRUE(own.getCardByCardID(22001));
    EXPECT_EQ(own.getMoney(), 0);
}

TEST_F(MarketReplies, OnlyRefusalsOfTheGiftCodeItselfGoWithoutABox) {
    // The code without a box comes first; a box left open by 10001 would spoil its check.
    for (const auto& [code, boxed] : {std::pair{20003, false}, {10001, true}}) {
        receive(format("n:giftCodeOK,result:%d,gold:5", code));
        advance(1);
        EXPECT_EQ(sees(nodeOf<CMessageBox>()), boxed) << code;
    }
    EXPECT_EQ(own.getGold(), 0);
}

TEST_F(MarketReplies, EachPlatformGetsItsFormOfTheOrder) {
    // The expected text joins order, item id, item count and server id. An order id such as A7|sku
    // is split at the bar: A7 stays the order and sku replaces gold2 as the item id.
    const struct {
        int platform;
        const char* orderId;
        const char* expected;
    } cases[]{
        {1001, "A7", "A7 gold2 1 9"}, {2009, "A7|sku", "A7 sku 1 9"}, {2015, "A7|sku", "A7 sku 1 9"},
        {2016, "A7", "A7 gold2 1 9"}, {2023, "A7", "A7 12 1 9"},      {3001, "A7", "A7 gold2 60 4"},
    };
    // The level 12 reappears as the item id for platform 2023, and the server id 4 for platform
    // 3001, where the others send the 9 from the reply.
    own.setLevel(12);
    settings().lastServerID = 4;
    SDKDataManager::item_id = 2;
    for (const auto& [platform, orderId, expected] : cases) {
        // Drops the calls of the previous case, so that at(0) and the count of one refer to this
        // platform alone.
        java.calls.clear();
        java.answers["GetPlatformNum"] = platform;
        // For this reply 1 means success, unlike the shop replies, where it is 0.
        receive(format("n:WenDaroOrderOK,result:1,apporderId:%s,ItemId:gold2,gameserverID:9", orderId));

        auto order =
            SimpleJson::GetJsonData(std::get<std::string>(java.callsOf("PayForCoinAsyn").at(0).at(0)).c_str());
        EXPECT_EQ(order["order"] + " " + order["item_id"] + " " + order["item_count"] + " " + order["server_id"],
                  expected);
        EXPECT_EQ(order["item_price"], "6.50");
        EXPECT_EQ(java.callsOf("onChargeRequest").size(), 1u);
    }
}

TEST_F(MarketReplies, AnOrderThatIsRefusedOrHasNoPriceStartsNoPayment) {
    receive("n:WenDaroOrderOK,result:0");
    showRecharge();
    EXPECT_TRUE(sees("Request Order Failed:0"));

    // This is item 3, which has no entry in the price list: the order fails on the client with -1,
    // and no request is left pending.
    tap("Price: 30.00");
    advance(1);
    EXPECT_TRUE(sees("Request Order Failed:-1"));
    EXPECT_FALSE(service().isBusy());
    EXPECT_TRUE(java.callsOf("PayForCoinAsyn").empty());
}

TEST_F(MarketReplies, RechargeNeverOpensBeneathThePopupThatLedToIt) {
    // The weak pointer turns empty once the layer is destroyed, which shows that the popup was
    // removed and not just covered.
    const Weak<Layer> popup = runningScene().add(Layer::create(), {.z = ZOrder::ChoicePopup});
    showRecharge();
    EXPECT_FALSE(popup);
}

TEST_F(MarketReplies, AGuestIsOfferedToBindAndMayHaveTo) {
    WendaroServer::GetInstance()->m_isQuickAccount = true;
    SDKDelegate::getInstance()->platformKind = PlatformKind::kAccountServerWithBinding;
    showRecharge();
    tap("Price: 6.00");
    advance(1);
    // Declining the offer to bind does not lead to payment on this kind of platform; a second
    // message insists on it and no request goes out.
    tap("Continue");
    advance(1);
    EXPECT_TRUE(sees("bind your account before"));
    EXPECT_FALSE(service().isBusy());
}

TEST_F(MarketReplies, AStoreOfItsOwnGetsTheOrder) {
    struct Store : SDKDelegate {
        std::string getUserID() override { return "u1"; }
        void Buy(const std::string& order, int item) override { bought = format("%s %d", order.c_str(), item); }
        std::string bought;
    };
    // The delegate takes ownership of the store, so it is reached through getInstance()
    // afterwards; the cast there is valid because this object was just installed.
    SDKDelegate::setDelegate(std::make_unique<Store>());
    showRecharge();
    tap("Price: 6.00");
    EXPECT_EQ(nextRequest(), "UIN:u1,charge:6.000000,extra:0,n:paymentOrder,productID:2,ran:#");

    receive("n:paymentOrderOK,result:0,orderID:B3");
    EXPECT_EQ(static_cast<Store*>(SDKDelegate::getInstance())->bought, "B3 2");
}

TEST_F(MarketReplies, ConfirmationsCreditTheGoldAndEndTheDoubling) {
    // A refused payment changes nothing, while an unknown charge id such as 7 still credits its
    // gold. Item 1 adds 30 days to the 3 from the market data, and items 2 and 3 each lose their
    // doubling when paid. The last reply, chargeOK, sets the gold to 7 instead of adding to the
    // 401.
    const struct {
        const char* push;
        int gold;
        int monthlyDays;
        int doubledItems;
    } steps[]{
        {"n:WendaroPayOK,result:10001,gold:9,chargeID:2", 0, 3, 2},
        {"n:WendaroPayOK,result:0,gold:10,chargeID:7", 10, 3, 2},
        {"n:WendaroPayOK,result:0,gold:250,chargeID:1", 260, 33, 2},
        {"n:WendaroPayOK,result:0,gold:120,chargeID:2", 380, 33, 1},
        {"n:PPPayOK,result:0,gold:20,productID:3", 400, 33, 0},
        {"n:ASPayOK,result:0", 400, 33, 0},
        {"n:AppStoreOK,result:0,gold:1", 401, 33, 0},
        {"n:chargeOK,result:0,gold:7", 7, 33, 0},
    };
    // The steps share one player and build on each other, so the expected values are running
    // totals and the order matters.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.push);
        receive(step.push);
        EXPECT_EQ(own.getGold(), step.gold);
        EXPECT_EQ(game().monthlyChargeDays, step.monthlyDays);
        EXPECT_EQ(std::ranges::count(game().chargeItems, true, &TCharge::firstDouble), step.doubledItems);
    }
    EXPECT_FALSE(game().firstChargeAvailable);
}

}  // namespace
}  // namespace support

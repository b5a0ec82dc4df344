/*
 * Sends a signed-in client's text requests to a running local server and checks the codes and
 * amounts in its answers against the stored player. The tests sign in Ann, mostly set her balances
 * through editPlayer, make their requests and then read her back with server->player. Requests
 * within a test act on that one player, so an earlier one decides what a later one may do: a
 * mission has to be begun before its reward is claimed, for example. Some results arrive as pushed
 * messages and are fetched with take instead of being read from the reply.
 */
#include <algorithm>

#include "localserver/commands/Payment.h"
#include "localserver/model/StartingKit.h"
#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

using Economy = ServerFixture;

// Ann has nothing to pay with, has reached mission 2 and holds card 22001, so that the requests
// fail for the reason listed beside them. Small differences keep the codes apart: beginning
// mission 2 fails on energy, while mission 3 lies past her progress and is NotAvailable although
// her energy is 0 there too.
TEST_F(Economy, ARefusedRequestChangesNothing) {
    const auto client = signIn("Ann");
    server->editPlayer("Ann", [](Player& player) {
        player.gold = player.money = player.fragments = player.energy = 0;
        player.campaign.latestMission = 2;
        player.addCard(22001);
    });
    const Player before = server->player("Ann");

    // The sale names 22001 twice and is refused as a whole, so the cards compared at the end must
    // still include the one she holds.
    const std::vector<std::pair<std::string, Code>> cases = {
        {"n:drawCard,level:2,payment:1", Code::NotEnoughGold},
        {"n:drawCard,level:3,payment:2", Code::NotAvailable},
        {"n:drawCard,level:1,payment:2,free:1,isCombo:1", Code::BadRequest},
        {"n:BuyCard,cardID:22001", Code::NotEnoughMoney},
        {"n:sellCard,CardID:22001|22001|", Code::NotOwned},
        {"n:upCard,card:22001", Code::NotEnoughCards},
        {"n:CopyCard,cardID:22001", Code::NotEnoughFragments},
        {"n:composeCard,FragmentCard:10003", Code::NotEnoughFragments},
        {"n:CardGroupAdd,attackTeam:1,array:10003|;|;|;|;|;|;|;|;|;|;", Code::NotOwned},
        {"n:beginMission,missionID:2", Code::NotEnoughEnergy},
        {"n:beginMission,missionID:3", Code::NotAvailable},
        {"n:grainMission,missionID:2,isWin:1", Code::NotAvailable},
        {"n:grainMissionDozen,missionID:1,sdNum:-5", Code::BadRequest},
        {"n:grainMissionGrow,growID:1", Code::NotAvailable},
        {"n:saveDailyGain,gainID:DailyMission", Code::AlreadyClaimed},
        {"n:SaveLoginGain,aimDays:2", Code::AlreadyClaimed},
        {"n:pvpBuyGoods,goodsIndex:0", Code::NotEnoughBadges},
        {"n:giftCode,giftCode:nope", Code::UnknownGiftCode},
    };
    for (const auto& [request, code] : cases)
        EXPECT_EQ(codeOf(client->ask(request)), code) << request;

    const Player after = server->player("Ann");
    EXPECT_EQ(after.cards, before.cards);
    EXPECT_EQ(after.teams, before.teams);
    EXPECT_EQ(after.gold + after.money + after.fragments + after.energy, 0);
    EXPECT_TRUE(after.market.boughtCards.empty());
}

TEST_F(Economy, ClaimsComeOnceAndTheDailyOnesReturnAtMidnight) {
    const auto client = signIn("Ann");
    // The flag says whether the claim is open again on the next day.
    const std::vector<std::pair<std::string, bool>> claims = {
        {"n:saveGain,gainID:loginGrainGold", true}, {"n:AttendanceReward", true},
        {"n:saveGain,gainID:fixGrain", false},      {"n:SaveLoginGain,aimDays:1", false},
        {"n:giftCode,giftCode:WELCOME", false},
    };
    for (const auto& [request, returns] : claims) {
        EXPECT_EQ(client->ask(request).text("result"), "0") << request;
        EXPECT_NE(client->ask(request).text("result"), "0") << request;
    }
    // The fixture's clock stands at noon, so twelve hours bring it exactly to the next midnight,
    // the earliest moment at which a daily claim may return.
    server->moveClock(12 * kHour);
    for (const auto& [request, returns] : claims)
        EXPECT_EQ(client->ask(request).text("result") == "0", returns) << request;
}

TEST_F(Economy, AMissionPaysOncePerBattleAndAdvancesTheCampaign) {
    const auto client = signIn("Ann");
    // A new player's first battle starts unasked, so it must need no energy.
    server->editPlayer("Ann", [](Player& player) { player.energy = 0; });
    client->ask("n:beginMission,missionID:1");
    const Message result = client->ask("n:grainMission,missionID:1,isWin:1,round:9");
    EXPECT_EQ(result.number("star"), 3);
    EXPECT_EQ(result.text("cards"), "21004");
    // The first claim has used up the begun battle, so the same report of a win earns nothing
    // more.
    EXPECT_EQ(codeOf(client->ask("n:grainMission,missionID:1,isWin:1,round:9")), Code::NotAvailable);
    EXPECT_EQ(server->player("Ann").campaign.latestMission, 2);
}

TEST_F(Economy, AMissionIsPaidForAtItsStartAndTellsOfALevelUpOnlyWhenThereIsOne) {
    const auto client = signIn("Ann");
    server->editPlayer("Ann", [](Player& player) {
        player.campaign.latestMission = 4;
        player.energy = 50;
    });
    const std::vector<std::string> levelKeys{"upLevel", "MaxEnergy", "upExp"};
    // Runs one battle from its start to its result and returns the result message. It counts on
    // energy being 50 on entry, which is why it puts 50 back once the start has been paid for.
    const auto play = [&](int mission, bool won) {
        const Message start = client->ask("n:beginMission,missionID:" + std::to_string(mission));
        EXPECT_EQ(server->player("Ann").energy, 50 - start.number("energy"));
        // Integer division by 10000 leaves the leading digit of a card id: 10003 gives 1, a
        // commander, and 21001 gives 2.
        for (const std::string& id : split(start.text("cardList"), '|'))
            EXPECT_NE(toNumber(id) / 10000, 1) << "The commander is the client's to add";
        server->editPlayer("Ann", [](Player& player) { player.energy = 50; });
        return client->ask("n:grainMission,missionID:" + std::to_string(mission) + ",isWin:" + (won ? "1" : "0") +
                           ",round:9");
    };

    const Message lost = play(2, false);
    // A lost battle leaves the money key out altogether but still tells the experience.
    EXPECT_FALSE(lost.has("money"));
    EXPECT_EQ(lost.number("exp"), server->player("Ann").exp);

    const int moneyBefore = server->player("Ann").money;
    const Message won = play(2, true);
    // In the reply, money is what this battle earned, whereas exp is the player's new total.
    EXPECT_EQ(won.number("money"), server->player("Ann").money - moneyBefore);
    EXPECT_EQ(won.number("exp"), server->player("Ann").exp);
    for (const std::string& key : levelKeys)
        EXPECT_FALSE(won.has(key)) << key;

    // One point short of the next level, so that gaining a single point is enough to rise.
    server->editPlayer("Ann", [](Player& player) { player.exp = player.expToNextLevel() - 1; });
    const Message risen = play(3, true);
    for (const std::string& key : levelKeys)
        EXPECT_TRUE(risen.has(key)) << key;
    // The key carries the level reached, not the number of levels gained.
    EXPECT_EQ(risen.number("upLevel"), server->player("Ann").level);
}

TEST_F(Economy, DrawsReportTotalsWhileAGiftsCardComesAsPushedLists) {
    const auto client = signIn("Ann");
    server->editPlayer("Ann", [](Player& player) { player.gold = 3000; });

    const Message guided = client->ask("n:drawCard,level:2,payment:1,guideCard:1");
    EXPECT_TRUE(guided.text("cards").starts_with(std::to_string(kGuidedDrawCard) + "$"));
    EXPECT_EQ(guided.number("gold"), 3000 - 80);
    // Ten draws cost nine, at most 2500, as the market shows them.
    const Message ten = client->ask("n:drawCard,level:3,payment:1,isCombo:1,guideCard:1");
    // The guided draw left 2920 gold, and the capped price of 2500 brings it to 420.
    EXPECT_EQ(ten.number("gold"), 3000 - 80 - 2500);
    // Nine separators stand between ten drawn cards.
    EXPECT_EQ(std::ranges::count(ten.text("cards"), ';'), 9);
    EXPECT_EQ(server->player("Ann").gold, ten.number("gold"));

    EXPECT_EQ(client->ask("n:giftCode,giftCode:VETERAN").number("card"), 10003);
    // The gift's card also has to reach the client's two card lists, which the server pushes as
    // messages of their own.
    for (const char* list : {"cardsListOK", "cardHandBookOK"}) {
        const Message pushed = client->take(list);
        EXPECT_EQ(pushed.text("cards"), "10003") << list;
        EXPECT_NE(pushed.text("state"), "3") << list;
    }
}

TEST_F(Economy, AnOrderIsCreditedOnceAndOnlyTheFirstIsDoubled) {
    const auto client = signIn("Ann");
    // Both orders are for the same product, yet the first is announced with 120 gold and the
    // second with 65.
    for (const int gold : {120, 65}) {
        const std::string order = client->ask("n:WenDaroOrder,productid:kvor.gold2").text("apporderId");
        // The second completion of the same order returns false, which keeps a repeated payment
        // notice from crediting it again.
        server->transact([&](Work& work) {
            EXPECT_TRUE(completeOrder(work, order));
            EXPECT_FALSE(completeOrder(work, order));
        });
        EXPECT_EQ(client->take("WendaroPayOK").number("gold"), gold);
    }
}

}  // namespace
}  // namespace localserver

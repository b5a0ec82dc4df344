/*
 * Takes a player through the launch, the choice of a leader and the login, and checks that the
 * client ends up with what the server holds. Other tests disturb a session that is already
 * running: the connection breaks before a reply, the same account logs in elsewhere, or the server
 * pushes new card records. The tests act on the server directly as well as through the player,
 * which is how they can bring about these events and compare the two sides.
 */
#include "core/player/UserInfo.h"
#include "core/widgets/UIWaitingWindow.h"
#include "entry/SelectLeader.h"
#include "entry/UILoading.h"
#include "server/Service.h"
#include "tests/support/Journey.h"

namespace kvor {
namespace {

using support::Journey;

constexpr int kStart = 20071;
constexpr int kEnlist = 20074;
constexpr int kReconnect = 20114;
constexpr int kEmptyName = 31051;
constexpr int kIllegalName = 31052;
constexpr int kSignedInElsewhere = 31058;

TEST_F(Journey, ANewPlayerChoosesALeaderOnceAndIsLoaded) {
    const Point nameField{winSize().width / 2, 100};
    const Point leftLeader{388, 340};
    server.createPlayer("another", "Taken");
    player.launch();
    player.wait(1.5f);
    player.screenshot("entry-logo");
    player.expectText(text(kStart));
    player.wait(4);
    player.screenshot("entry-start");
    player.tap(text(kStart));
    player.expectScreen<SelectLeader>();
    player.screenshot("entry-leader");

    // The last name is well formed but belongs to the account created above, so its refusal is the
    // server's error 30039.
    for (const auto& [name, refusal] : {std::pair{"", text(kEmptyName)},
                                        {"a,b", text(kIllegalName)},
                                        {"Taken", *game().serverErrorTable.find(30039)}}) {
        player.tap(nameField);
        player.type(name);
        player.tap(text(kEnlist));
        player.expectText(refusal);
    }
    player.tap(text(Text::Ok));
    player.expectGone(text(kIllegalName));

    // The field takes neither what GBK cannot hold nor a thirteenth byte.
    player.tap(nameField);
    // Without the emoji the text has 14 bytes, and the first twelve of them are AdaLovelace1.
    player.type("Ada🙂Lovelace123");
    player.tap(leftLeader);
    player.tap(text(kEnlist));
    player.expectScreen<UILoading>();
    player.wait(0.3f);
    player.screenshot("entry-loading");
    player.waitUntil("the first mission begins",
                     [this] { return server.player("AdaLovelace1").campaign.runningMission == 1; });
    EXPECT_EQ(server.player("AdaLovelace1").leader(), 10001);

    // The second login must find the name on the server, without another choice of leader.
    signInAgain();
    EXPECT_EQ(me, "AdaLovelace1");
}

TEST_F(Journey, TheLoginLoadsThePlayerOfRecord) {
    signIn([](localserver::Player& seeded) {
        seeded.level = 24;
        seeded.gold = 777;
        seeded.campaign.latestMission = 8;
        for (int mission = 1; mission < 8; ++mission)
            seeded.campaign.stars[mission] = mission == 7 ? 2 : 3;
    });

    EXPECT_EQ(ownPlayer()->getGold(), 777);
    EXPECT_EQ(game().teamCount, 3);
    EXPECT_EQ(game().guideIndex, GlobalData::kGuideDone);
    EXPECT_EQ(game().currentChapter, 1);
    EXPECT_EQ(GlobalData::GetMissionInfoByIds(7)->stars, 2);
    EXPECT_TRUE(GlobalData::GetMissionInfoByIds(8)->isOpen);
    EXPECT_FALSE(GlobalData::GetMissionInfoByIds(8)->completed);
    EXPECT_FALSE(GlobalData::GetMissionInfoByIds(9)->isOpen);
    // Missions 1 to 6 have three stars and chapter 1 can be claimed; mission 7 has only two, and
    // chapter 2 is not earned.
    EXPECT_EQ(GlobalData::GetMissionAreaInfoByIds(1)->growState, GrowState::Claimable);
    EXPECT_EQ(GlobalData::GetMissionAreaInfoByIds(2)->growState, GrowState::NotEarned);
    EXPECT_TRUE(findScreen(ScreenKey::BottomBar));
}

TEST_F(Journey, ARequestThatWasPendingWhenTheConnectionBrokeTakesEffectOnce) {
    signIn([](localserver::Player& seeded) { seeded.gold = 1000; });
    // Set before the purchase is sent, so that the server carries it out while the client still
    // counts it as pending.
    server.withholdReply("shopOK");
    UIWaitingWindow::CreateWaitingWindow(true);
    service().shop(1, static_cast<int>(Payment::Gold));
    player.wait(1);
    const int goldAfterPurchase = server.player(kName).gold;
    // Makes sure that the purchase was paid before the connection is cut; otherwise the comparison
    // at the end would not show that it is charged only once.
    ASSERT_LT(goldAfterPurchase, 1000);
    server.cutConnections();

    player.expectText(text(kReconnect), 25);
    player.tap(text(kReconnect));

    EXPECT_TRUE(game().pendingRequests.empty());
    EXPECT_FALSE(findScreen(ScreenKey::Spinner));
    EXPECT_EQ(server.player(kName).gold, goldAfterPurchase);
}

TEST_F(Journey, ALoginElsewhereEndsTheSessionAndThePlayerCanComeBack) {
    signIn();
    const auto& identity = player.profile().identity();
    // Speaks to the server with the identity from the player's own profile, so the server sees a
    // second login of the same account.
    support::WireClient elsewhere(server);
    elsewhere.ask("n:WenDaroSessionID,Uin:" + identity.userId + ",sessionID:" + identity.secret);
    elsewhere.ask("n:sign,ran:1,account:" + identity.userId);

    player.expectText(text(kSignedInElsewhere));
    // More than one box may have such a button, so the one nearest to this message is tapped.
    player.tap(support::Target(text(Text::Ok)).nearest(text(kSignedInElsewhere)));
    logIn();

    EXPECT_EQ(ownPlayer()->ownedCards.cards.size(), server.player(kName).cards.size());
}

TEST_F(Journey, CardRecordsFromTheServerOverrideTheTables) {
    using namespace std::string_literals;
    signIn();
    const std::size_t cards = ownPlayer()->ownedCards.cards.size();
    // Card 10001 is 00 4E 11 in base 128; its life travels as the byte C8, 200.
    const std::string body = "id\0\0\x4E\x11"s + "at\0\x07"s + "hp\0\xC8"s + "co\0\0"s;
    // The body follows a zero byte and a byte with its length, here 18: six bytes for the id and
    // four for each of the other three fields.
    server.push(kName, "n:cardsListOK,result:0,state:2,cardData0:"s + '\0' + static_cast<char>(body.size()) + body);

    player.waitUntil("the card has the server's numbers", [] { return game().cardTable.find(10001)->HP == 200; });
    const xmlCard& leader = *game().cardTable.find(10001);
    // Attack 7 and cooldown 0 come from the record's at and co. It carries no rarity, for which 0
    // is expected.
    EXPECT_EQ(std::tuple(leader.Attack, leader.Cooldown, leader.Rarity), std::tuple(7, 0, 0));
    // The push describes a card and does not hand one out, so the player's collection keeps its
    // size.
    EXPECT_EQ(ownPlayer()->ownedCards.cards.size(), cards);
}

}  // namespace
}  // namespace kvor

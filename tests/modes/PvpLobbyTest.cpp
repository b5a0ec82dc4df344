/*
 * Drives the match lobby by taps and by server replies, and checks its list, its boxes, the
 * requests it sends and the waiting countdown. Requests go out to a scripted server and are read
 * back with request(), while replies are handed straight to the service through callBack. Since
 * request() yields messages in the order sent, a test has to read each one before it can check the
 * next. advance() lets the screens take up what a reply has changed.
 */
#include "core/SceneOrder.h"
#include "core/text/Text.h"
#include "core/widgets/CMessageBox.h"
#include "modes/pvp/PVPPlatform.h"
#include "modes/pvp/UICountDown.h"
#include "server/Service.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/ScriptedServer.h"

namespace kvor {
namespace {

constexpr auto kRobotName = "Practice Bot";

/// The lobby, open over an empty scene, with "First" signed in as user 11.
class PvpLobby : public support::BattleFixture {
protected:
    // The opponent's name starts out equal to the own one, so the robot test can tell that
    // choosing the robot really sets it. The lobby asks for page 0 on opening; reading that
    // request here keeps it out of the tests' way.
    PvpLobby() {
        game().gameServerHost = support::ScriptedServer::kHost;
        game().gameServerPort = server.port();
        seed(5);
        teams = {randomTeam(), randomTeam()};
        joinAs(0, teams).userId = 11;
        he = me;
        lobby = showScreen(PVPPlatform::create(), {.z = ZOrder::Popup});
        EXPECT_EQ(request(), "pvpGetUsers 0");
        advance(1);
    }

    /// The name of the next request, and its list page if it asks for one.
    std::string request() {
        // The service has to run first, because that is what sends the waiting message.
        service().Run();
        const ServiceMessage sent = parseMessageText(server.readRequest());
        return sent.has("LorR") ? sent.name() + " " + sent.text("LorR") : sent.name();
    }

    static std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (const TPvpUsers& entry : game().pvpUsers)
            shown.push_back(entry.name);
        return shown;
    }

    static bool boxIsOpen() { return support::findInSight<CMessageBox>() != nullptr; }

    support::ScriptedServer server;
    Teams teams;
    PVPPlatform* lobby = nullptr;
};

// Two replies arrive, the second without a user list, and the robot must still appear only once.
// Cancelling the box for Ann leaves the lobby open for the second choice.
TEST_F(PvpLobby, TheRobotLeadsTheListOnceAndTakesTheComputersSide) {
    service().callBack(
        "n:pvpGetUsersOK,result:0,users:5$10001$Ann;7$10002$Bob;9$10003$Cid,beginIndex:0,endIndex:3");
    service().callBack("n:pvpGetUsersOK,result:0,beginIndex:0,endIndex:3");
    EXPECT_EQ(names(), (std::vector<std::string>{kRobotName, "Bob", "Cid", "Ann"}));
    advance(1);
    tap("Ann");
    EXPECT_TRUE(boxIsOpen());
    tap(text(Text::Cancel));

    tap(kRobotName);
    tap(text(20283));
    EXPECT_EQ(request(), "pvpQuit");
    EXPECT_EQ(game().battleKind, BattleKind::PlatformChallenge);
    EXPECT_EQ(he, kComputerSide) << "not the own name, which would replace the own player";
    EXPECT_FALSE(findScreen<PVPPlatform>());
    EXPECT_TRUE(game().pvpUsers.empty());
    EXPECT_EQ(battle().ended, false);
}

TEST_F(PvpLobby, AChallengeBoxLeavesWithTheListWhenAMatchBegins) {
    service().callBack("n:pvpGetUsersOK,result:0,users:11$10001$First;22$10002$Second,beginIndex:0,endIndex:2");
    advance(1);
    // This is the player's own entry, which brings up a notice instead of a challenge.
    tap("First");
    EXPECT_TRUE(support::Target(text(20292)).spot());
    tap(text(Text::Ok));

    tap("Second");
    ASSERT_TRUE(boxIsOpen());
    std::string deck;
    for (const std::string& id : teams[1])
        deck += id + "|";
    // The match is found while the challenge box is still open, so the box has to go together with
    // the lobby or it would lie over the fight.
    service().callBack("n:pvpFindOK,result:0,isFind:1,pvpInfo:22|Second|x|1|11;11|First|x|0|11,cardArray:22$" +
                       deck);
    advance(1);
    EXPECT_TRUE(findScreen<UIFight>());
    EXPECT_FALSE(boxIsOpen());
    EXPECT_FALSE(findScreen<PVPPlatform>());
}

TEST_F(PvpLobby, LeavingAfterAskingForAMatchNeedsConfirmation) {
    service().callBack("n:pvpGetUsersOK,result:0,users:;,beginIndex:0,endIndex:0");
    tap(text(20278));
    EXPECT_EQ(request(), "pvpWant");
    EXPECT_EQ(request(), "pvpGetUsers 1");
    EXPECT_TRUE(lobby->isWaiting());
    service().callBack("n:pvpWantOK,result:0");
    service().callBack("n:pvpGetUsersOK,result:0,users:;,beginIndex:0,endIndex:0");
    // This request must be read here, or it would be taken for the pvpQuit expected below.
    EXPECT_EQ(request(), "chat");

    // A tap outside the lobby asks for confirmation: Cancel keeps the lobby, and only the other
    // button quits.
    tap(engine::Point{5, 5});
    tap(text(Text::Cancel));
    EXPECT_TRUE(findScreen<PVPPlatform>());
    tap(engine::Point{5, 5});
    tap(text(20283));
    EXPECT_EQ(request(), "pvpQuit");
    EXPECT_FALSE(findScreen<PVPPlatform>());
}

// The panel shows 0 after 30 seconds, but the time-out follows a second later: none at 30.5,
// exactly one at 31.1. The time scale must not shorten this, as the server's clock does not speed
// up with the game.
TEST_F(PvpLobby, TheWaitIsOverThirtyOneRealSecondsLaterAtAnySpeed) {
    int timeOuts = 0;
    const Ref<Node> observer = Node::create();
    notifications().addObserver(Notification::PvpWaitingTimeOut, {observer.get(), [&] { ++timeOuts; }});
    for (const float speed : {1.f, 2.f, 4.f}) {
        director().setTimeScale(speed);
        const Ref<UICountDown> panel = UICountDown::create(30);
        advance(30.5f);
        EXPECT_EQ(panel->remainingSeconds(), 0) << speed;
        EXPECT_EQ(timeOuts, 0) << speed;
        advance(0.6f);
        EXPECT_EQ(timeOuts, 1) << speed;
        EXPECT_TRUE(panel->parent()) << "it stays until closed";
        UICountDown::Hide();
        EXPECT_FALSE(panel->parent());
        timeOuts = 0;
    }
    // The scale belongs to the shared director, so it is put back for whatever runs next.
    director().setTimeScale(1);

    // A Hide without a panel must leave no debt. If it counted as -1, the two creates and one Hide
    // after it would end at 0 and the panel would be gone; instead one create is still open, and
    // the notification closes it.
    UICountDown::Hide();
    UICountDown::create(30);
    UICountDown::create(30);
    UICountDown::Hide();
    EXPECT_TRUE(runningScene().childByTag(Tag::PvpCountDown));
    onMessage(Notification::PvpWaitingTimeOk);
    EXPECT_FALSE(runningScene().childByTag(Tag::PvpCountDown));
}

}  // namespace
}  // namespace kvor

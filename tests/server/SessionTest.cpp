/*
 * Follows a session through requests, replies, timeouts, refusals and reconnects against a
 * scripted server. A request stays in game().pendingRequests under the name of its reply until
 * that reply is handled, and the tests watch this map, isBusy, the spinner and the message box.
 * Replies either travel over the connection and are handled by Run, or are passed straight to
 * callBack. After a reconnect the server must accept the new connection before the test can read
 * the repeated login from it.
 */
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "server/replies/ReplySupport.h"
#include "tests/support/ServiceFixture.h"

namespace kvor {
namespace {

using Names = std::vector<std::string>;
using support::findInSight;

constexpr auto kLogin = "account:ann,bind:1,n:sign,passWord:pw,platform:1001,ran:#";
// Differs from the login only in the name of the operation, so a repeated login must carry the
// same account and password.
constexpr auto kReLogin = "account:ann,bind:1,n:reSign,passWord:pw,platform:1001,ran:#";
constexpr int kReconnectText = 20114;

class SessionTest : public support::ServiceFixture {
protected:
    // No reply to the login is sent, so the spinner, the pending request and the logged-in flag
    // are put by hand into the state that a successful answer would leave.
    void logIn() {
        service().sign("ann", "pw", 0);
        ASSERT_EQ(nextRequest(), kLogin);
        UIWaitingWindow::CloseWaitingWindow();
        finishSending();
        game().isLoggedIn = true;
    }

    // Gives up the replies still owed before settling, so that a test which leaves requests
    // unanswered can go on.
    static void finishSending() {
        service().stopAwaitingReplies();
        settle();
    }

    // Copies the names under sessionMutex, which guards the map, so the caller can compare them
    // after the lock is released.
    static Names pending() {
        const std::lock_guard lock(Service::sessionMutex);
        Names names;
        for (const auto& request : game().pendingRequests)
            names.push_back(request.first);
        return names;
    }
};

// The count is pinned, so adding or removing a handler means changing it here. A repeated login is
// answered through the same handler as a first one.
TEST_F(SessionTest, EveryReplyNameHasAHandler) {
    EXPECT_EQ(Service::replyHandlers().size(), 113u);
    EXPECT_EQ(Service::replyHandlers().at("reSignOK"), &Service::signOK);
}

// An unknown reply name must disturb nothing, and a reply removes only its own request, even with
// a result other than 0. The client stays busy as long as one request is left.
TEST_F(SessionTest, ARequestIsPendingAndTheClientBusyUntilItsReplyIsHandled) {
    service().honorGrain();
    service().rankGrain();
    server.readRequest();
    server.readRequest();
    server.sendReply("n:unheardOfOK,result:0");
    server.sendReply("n:honorGrainOK,result:20001");
    ASSERT_TRUE(support::eventually([] {
        service().Run();
        return pending() == Names{"rankGrainOK"};
    }));
    EXPECT_TRUE(service().isBusy());

    server.sendReply("n:rankGrainOK,result:0");
    settle();
    EXPECT_EQ(pending(), Names{});
}

// The pending entry goes with the first part already, so what tells whether more is owed is
// isBusy. State 2 keeps the list open and state 3 ends it, but a failing result ends it even with
// state 2.
TEST_F(SessionTest, AListIsOwedUntilItsLastPartOrARefusal) {
    // The handbook's handler takes a part without a state for one that more follow.
    const std::pair<const char*, bool> cases[] = {{"n:cardHandBookOK,result:0,cards:10001", true},
                                                  {"n:cardHandBookOK,result:0,state:2,cards:10002", true},
                                                  {"n:cardHandBookOK,result:0,state:3,cards:10003", false},
                                                  {"n:cardHandBookOK,result:30100,state:2", false}};
    for (const auto& [reply, owed] : cases) {
        service().cardHandBook();
        server.readRequest();
        server.sendReply(reply);
        ASSERT_TRUE(support::eventually([] {
            service().Run();
            return pending().empty();
        }));
        EXPECT_EQ(service().isBusy(), owed) << reply;
        // Clears the list still owed by this case, which would otherwise keep the client busy in
        // the next one.
        finishSending();
    }
}

// Anything left in the pending map would be sent again by resendPendingRequests, so the answer
// must take the entry out.
TEST_F(SessionTest, AnAnsweredPasswordChangeIsNeverRepeated) {
    service().ChangePassword("old", "new");
    service().callBack("n:ChangePasswordOK,result:0");
    EXPECT_EQ(pending(), Names{});
}

// Result 30001 starts a reconnect without a message box and leaves the refused request pending. Of
// the two chats only the later one is kept, because both wait under one reply name.
TEST_F(SessionTest, ALostLoginReconnectsAndRepeatsTheLatestUnansweredRequests) {
    logIn();
    service().rankGrain();
    service().chat("first");
    service().chat("second");
    service().PvpState();
    // The four requests are read in the order they were sent: rankGrain, the first chat, the
    // second chat, PvpState. Only the first and third are kept for comparison, as those are the
    // two to be repeated.
    const std::string refused = server.readRequest();
    server.readRequest();
    const std::string unanswered = server.readRequest();
    server.readRequest();

    const std::string refusal = "n:rankGrainOK,result:30001";
    service().callBack(refusal);
    EXPECT_FALSE(finishRequest(parseMessageText(refusal)));
    EXPECT_FALSE(findInSight<CMessageBox>());
    EXPECT_EQ(nextRequest(), "n:ReconnectCommand");
    server.accept();
    EXPECT_EQ(nextRequest(), kReLogin);

    service().resendPendingRequests();
    // The raw texts are compared, so a repeat must carry its original counter too. The chat comes
    // first although it was sent after rankGrain.
    EXPECT_EQ(server.readRequest(), unanswered);
    EXPECT_EQ(server.readRequest(), refused);
}

// After connectServer the stored login survives, so signing in as someone else still sends ann's
// repeated login. After breakConnect it is gone, and reconnectCommand stays on the open
// connection: the three texts are read without another accept.
TEST_F(SessionTest, ConnectingAnewKeepsTheReLoginAndBreakingOffForgetsIt) {
    logIn();
    service().menu();
    service().connectServer();
    server.readRequest();
    EXPECT_EQ(nextRequest(), "n:connectServer");
    server.accept();
    finishSending();
    EXPECT_EQ(pending(), Names{});
    EXPECT_FALSE(game().isLoggedIn);

    service().sign("someone", "else", 0);
    EXPECT_EQ(nextRequest(), kReLogin);

    service().breakConnect();
    service().reconnectCommand();
    service().LoginGain();
    for (const char* onTheSameConnection : {"n:breakConnect", "n:ReconnectCommand", "n:LoginGain"})
        EXPECT_EQ(nextRequest(), onTheSameConnection);
    finishSending();
    EXPECT_EQ(game().reSignText, "");
}

// The wait runs out between 20.5 and 21.5 seconds after the request. Asking for the waiting window
// again at 20.5 must not start the count afresh, or the spinner would still be there one second
// later.
TEST_F(SessionTest, AWithheldReplyBlocksTapsAndThenOffersToReconnect) {
    logIn();
    int presses = 0;
    auto* button = runningScene()
                       .add(Menu::create())
                       ->add(MenuItem::create("1c015_1a.png", "1c015_1b.png", {nullptr, [&] { ++presses; }}),
                             {.at = {100, 100}});
    service().PVPWant();
    server.readRequest();
    tap(button);
    EXPECT_EQ(presses, 0);

    advance(20.5f);
    UIWaitingWindow::CreateWaitingWindow(false);
    EXPECT_FALSE(findInSight<CMessageBox>());
    advance(1);
    EXPECT_FALSE(findScreen(ScreenKey::Spinner));

    tap(text(kReconnectText));
    EXPECT_TRUE(findScreen(ScreenKey::Spinner));
    EXPECT_EQ(nextRequest(), "n:ReconnectCommand");
    server.accept();
    EXPECT_EQ(nextRequest(), kReLogin);

    // A good result closes the spinner, so the same button that was blocked before now takes the
    // tap.
    EXPECT_TRUE(finishRequest({{"result", "0"}}));
    tap(button);
    EXPECT_EQ(presses, 1);
}

// The numeric test lets a result without digits pass, while 4711 fails and shows its entry from
// the error table. A code without an entry, such as 4712, falls back to text 20161.
TEST_F(SessionTest, AFailureClosesTheSpinnerAndShowsItsText) {
    game().serverErrorTable.set(4711, "Out of shells");
    UIWaitingWindow::CreateWaitingWindow();
    EXPECT_TRUE(checkResult({{"result", "ok"}}, ResultTest::Numeric));
    EXPECT_FALSE(finishRequest({{"result", 4711}}));
    advance(0.5f);
    EXPECT_FALSE(findScreen(ScreenKey::Spinner));
    EXPECT_TRUE(support::Target("Out of shells").spot());
    EXPECT_EQ(serverErrorText(4712), text(20161));
}

}  // namespace
}  // namespace kvor

/*
 * Plays the lobby through a simulated player: the tests tap, type, wait and look for text or
 * pictures, while a local server holds the accounts and can push lines of its own. Most tests seed
 * an account at sign-in, move to a page and then compare what is on screen with the game state or
 * the server's record. A second client, where one is signed in, shows what really travels over the
 * wire. The width of the screen is a parameter in the tests of looks only. Waits matter: virtual
 * time passes and replies arrive while the player waits or acts, so checks follow the step that
 * lets them come true.
 */
#include "core/LocalRecord.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/platform/AndroidSDK.h"
#include "core/player/UserInfo.h"
#include "core/text/SensitiveWords.h"
#include "core/widgets/CCard.h"
#include "engine/widgets/Switch.h"
#include "entry/start/StartLayer.h"
#include "home/UIHomePage.h"
#include "home/bars/CornerInfo.h"
#include "home/bars/UIUserInformation.h"
#include "home/bars/menuControll.h"
#include "home/chat/ChatMessage.h"
#include "home/other/UISetting.h"
#include "home/other/UIother.h"
#include "home/rewards/CFirstChargeNotice.h"
#include "home/social/CAnnouncement.h"
#include "home/social/UIRadioBroadcast.h"
#include "home/social/UIRankingList.h"
#include "home/unlock/UnLockBtn.h"
#include "server/Service.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"
#include "tests/support/WireClient.h"

namespace kvor {
namespace {

using namespace support;

// Text that is awaited after launch and before any login result, as the sign that the start screen
// is ready for one.
constexpr int kStartText = 20071;

class Lobby : public Journey {
protected:
    // Usable directly as the seed of a sign-in, or called from another seed that adds to it.
    // Several tests look for these values as drawn, such as "Lv.10" and "1,234,567", so a change
    // here must be carried over to them.
    static void veteran(localserver::Player& seeded) {
        seeded.level = 10;
        seeded.exp = 70;
        seeded.gold = 1250;
        seeded.money = 1234567;
        seeded.arena.glory = 420;
    }

    void push(const std::string& line) { server.push(kName, line); }

    static void sayLines(const WireClient& speaker, int first, int last) {
        for (int number = first; number <= last; ++number)
            speaker.send(format("n:chat,content:line %d.", number));
    }

    // Expecting the target first gives it time to appear, as back() needs at least one match. Of
    // several matches the last is taken, and a node that is no Label makes the cast throw.
    Label& labelOf(const Target& target) {
        player.expect(target);
        return dynamic_cast<Label&>(*target.matches().back().node);
    }
};

/// The same at both ends of the range of windows.
class LobbyLooks : public Lobby, public testing::WithParamInterface<int> {
protected:
    // The width goes into the name, as in "home-960", so that the runs at the two widths do not
    // overwrite each other's pictures.
    void shoot(const std::string& name) {
        player.wait(0.6f);
        player.screenshot(format("%s-%d", name.c_str(), GetParam()));
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, LobbyLooks, testing::Values(960, 1136));

TEST_P(LobbyLooks, TheHomePageShowsThePlayerAndLeadsToItsPopups) {
    player.device.screen = {GetParam(), 640};
    signIn(veteran);
    player.expectText("1,234,567");
    player.wait(1.5f);
    shoot("home");

    // This popup lives only as long as the finger is down, hence press and release with a check
    // after each instead of a tap.
    player.press(picture("artresource/UI/1a011.png"));
    player.expectText(text(30084));
    player.release();
    player.expectGone(text(30084));

    player.tap("Lv.10");
    player.expectText(text(30213) + ": 1,234,567");
    shoot("player-information");
    player.tap(picture("1a026_1a.png"));
    player.expectGone(nodeOf<UIUserInformation>());

    player.tap(picture("1b004_3.png"));
    player.expect(nodeOf<CCard>());
    shoot("first-recharge");
    // One tap has two effects to check: the notice goes away and the recharge screen opens.
    player.tap(picture("first_recharge_1.png"));
    player.expectGone(nodeOf<CFirstChargeNotice>());
    EXPECT_TRUE(findScreen(ScreenKey::Recharge));
}

TEST_P(LobbyLooks, TheOtherPageLeadsToNewsSupportAndARankingThatMarksTheOwnRow) {
    player.device.screen = {GetParam(), 640};
    signIn(veteran);
    goTo(player, BarButton::Other);
    shoot("other");

    player.tap(text(13003));
    player.expectScreen<CAnnouncement>();
    shoot("announcements");
    player.tap(text(30250));

    player.tap(picture("ui_kefu1.png"));
    player.expectText("This is a local server.");
    shoot("support");
    player.tap(text(Text::Ok));

    // Entry 1 of the ranking must be somebody else for the check for white to mean anything, so
    // the own glory is first raised far above the seeded 420. The edit reaches the server alone,
    // before the ranking is opened.
    server.editPlayer(kName, [](localserver::Player& edited) { edited.arena.glory = 900000; });
    player.tap(text(13008));
    // Kept to limit both searches for names to the rows of the table.
    auto* table = &player.expectScreen<TableView>();
    shoot("ranking");
    EXPECT_EQ(labelOf(Target(kName).within(table)).color(), (Color{255, 180, 75}));
    EXPECT_EQ(labelOf(Target(game().rankingList.at(1).name).within(table)).color(), Colors::White);
    // The same back picture is used twice: the first tap leaves the ranking for the page it was
    // opened from, the second leaves that page for the home page.
    player.tap(picture("6b003_1.png"));
    player.expectGone(nodeOf<UIRankingList>());
    player.tap(picture("6b003_1.png"));
    player.expectScreen<UIHomePage>();
}

TEST_F(Lobby, LockedFeaturesNameTheirLevelAndAnUnlockBlocksTheScreenWhileItPlays) {
    // Level 9 is one short of the 10 that the arena and the chat ask for, and so also below the 12
    // of the action page.
    signIn([](localserver::Player& seeded) { seeded.level = 9; });
    for (const auto& [button, level] : {std::pair{BarButton::Action, "12"}, {BarButton::Arena, "10"}}) {
        goTo(player, button);
        // The notice is put together from two table texts with the level between them, so the test
        // does not depend on the wording.
        player.expectText(text(31046) + level + text(31047));
    }
    player.tap(picture("1b008.png"));
    player.expectText("10" + text(31047));
    EXPECT_EQ(currentPage(), eUIController::Home);

    player.wait(2.5f);
    // The flag is set by hand because the unlock is started directly here. It must be false again
    // at the end.
    game().matchUnlockPending = true;
    findScreen<menuControll>()->PlayUnLockBtn(menuControll::kUnlockMatch);
    player.wait(0.6f);
    player.screenshot("feature-unlocked");
    // This tap falls while the unlock is still playing and must be lost: once the UnLockBtn has
    // gone, the page is still the home page.
    goTo(player, BarButton::Other);
    player.expectGone(nodeOf<UnLockBtn>());
    EXPECT_EQ(currentPage(), eUIController::Home);
    EXPECT_FALSE(game().matchUnlockPending);
}

TEST_F(Lobby, ChatArrivesIntactFilteredAndCutAtAWholeCharacter) {
    signIn(veteran);
    const auto other = signInOther("Ada", veteran);
    // Sends a line through the real input and returns what the other client received, not what the
    // sender shows. Commas and colons are escaped on the wire, so removeSymbol is applied before
    // the comparison.
    const auto say = [&](const std::string& line) {
        player.tap(picture("1b008.png"));
        player.wait(0.5f);
        player.type(line);
        player.tap(text(20100));
        player.wait(0.1f);
        std::string heard = other->take("chatOK").text("content");
        GlobalData::removeSymbol(heard);
        return heard;
    };

    // A comma and a colon also separate the fields of a message, so this line would arrive broken
    // if they were sent as they are.
    EXPECT_EQ(say("a,b:c"), "a,b:c");
    // The expected text comes from the same filter, which would also pass if the filter changed
    // nothing. The next check closes that gap: the plain word must not be on screen.
    EXPECT_EQ(say("goldseller"), SensitiveWords::GetInstence()->TransForm("goldseller"));
    EXPECT_FALSE(player.sees("goldseller"));
    // Each of these characters takes three bytes in UTF-8, so the line has 1 + 100 * 3 = 301
    // bytes. The leading x shifts the boundaries to 1, 4, 7 and so on up to 298 = 1 + 99 * 3. A
    // byte limit of 299 or 300 would therefore split the last character, and the cut has to fall
    // back to 298.
    std::string tanks = "x";
    for (int count = 0; count < 100; ++count)
        tanks += "坦";
    EXPECT_EQ(say(tanks), tanks.substr(0, 298));

    // The doubled backslashes put one backslash before the comma and the colon on the wire;
    // neither may show in the chat.
    other->ask("n:chat,content:你好\\, Commander\\: well fought");
    player.expectText("你好, Commander: well fought");
    EXPECT_EQ(labelOf("Ada:").color(), (Color{0, 110, 254}));
    EXPECT_EQ(labelOf(std::string(kName) + ":").color(), (Color{66, 180, 117}));
    player.tap(picture("1b008.png"));
    player.wait(0.5f);
    player.type("See you in the arena");
    player.screenshot("chat");
}

TEST_F(Lobby, ALongChatScrollsOnFewRowsAndSurvivesLosingItsOldestLines) {
    signIn(veteran);
    const auto other = signInOther("Ada", veteran);
    sayLines(*other, 1, 305);
    player.expectText("line 305.");
    // The drag is centred on y = 300, so that both directions stay within the strip: -200 runs
    // from 400 to 200, and 200 from 200 to 400. A negative distance leads to older lines, a
    // positive one to newer ones.
    const auto scroll = [this](float distance) { player.dragBy(Point{400, 300 - distance / 2}, {0, distance}); };

    scroll(-200);
    sayLines(*other, 306, 307);
    player.wait(1);
    EXPECT_FALSE(player.sees("line 307.")) << "a new line must not move a strip that is being read";

    // The limit ends the search if the line never comes, and the check after the loop then fails
    // instead of the test hanging.
    for (int drags = 0; drags < 100 && !player.sees("line 8."); ++drags)
        scroll(-300);
    player.expectText("line 8.");
    sayLines(*other, 308, 330);
    player.expectText("line 31.");
    // Rows exist for the visible part of the strip only, however many lines are kept.
    EXPECT_LT(nodeOf<ChatMessage>().matches().front().node->parent()->children().size(), 16U);

    for (int drags = 0; drags < 100 && !player.sees("line 330."); ++drags)
        scroll(300);
    player.expectText("line 330.");
}

TEST_F(Lobby, BroadcastsPassOneByOneWithSystemMessagesFirst) {
    signIn(veteran);
    const int cardId = game().gainTable.find("recharge1")->CardID;
    const std::string draw = format("n:broadcastOK,type:2,userName:Ada,drawType:3,cardRarity:5,cardID:%d", cardId);
    // The draw is pushed between the two system messages, yet both of them must be shown before
    // it.
    for (const std::string& line : {std::string("n:broadcastOK,type:1,content:First"), draw,
                                    std::string("n:broadcastOK,type:1,content:Second")})
        push(line);
    player.expectText(text(20136) + "First");
    goTo(player, BarButton::Other);
    EXPECT_TRUE(findScreen<UIRadioBroadcast>());

    // A draw that arrives between two banners must not dress up the system message that is next.
    UIRadioBroadcast::CloseRadioBroadcast();
    // Handed straight to the service instead of being pushed by the server, so that it is there
    // before any time passes after the closing. Two draws are now waiting behind "Second".
    service().callBack(draw);
    player.expectText(text(20136) + "Second");
    player.expectText(game().GetCardInfoByID(cardId)->Name, 20);
    player.wait(2);
    player.screenshot("broadcast");
    goTo(player, BarButton::Cards);
    player.wait(2);
    EXPECT_FALSE(findScreen<UIRadioBroadcast>());
    // Of the two draws one has been shown. The other must stay in the queue while the cards page
    // shows no banner.
    EXPECT_EQ(game().broadcastQueue.size(), 1U);
}

TEST_F(Lobby, ACountShowsItsStartAtOnceAndPopsToItsTargetInOrder) {
    signIn();
    auto* corner = runningScene().add(CornerInfo::create(), {.at = winSize().centre(), .z = ZOrder::Popup});
    corner->ChangeGold(-5, 120, 1);
    corner->ChangeEnergy(7, 100, 130, 100, 2);
    // Limited to this corner, as the home page behind it has counts of its own.
    const auto shows = [&](const char* count) { return player.sees(Target(count).within(corner)); };
    EXPECT_EQ(labelOf(Target("7").within(corner)).color(), Colors::Cyan);
    EXPECT_FALSE(shows("120"));
    // The change shows first and the target later: 120 by 0.6 s and 130 only by 1.6 s, in the
    // order of the last arguments, 1 and 2.
    player.wait(0.6f);
    EXPECT_TRUE(shows("120"));
    EXPECT_FALSE(shows("130"));
    player.wait(1);
    EXPECT_TRUE(shows("130"));
}

TEST_F(Lobby, TheMarketGlowsFromTheSecondAFreeDrawIsDue) {
    signIn(veteran);
    auto* bar = findScreen<menuControll>();
    // Rebuilds the list of pools with one pool of interest behind a number of spent ones. Its last
    // free draw lies the given seconds back on the server's clock, hence the offset. The interval
    // of 10 counts minutes: 599 s is too early and 600 s is due, unless both free draws of the day
    // are used.
    const auto glowsWith = [bar](std::time_t waited, int used, std::size_t poolsBefore = 0) {
        const TDrawCard spent{.freePerDay = 1, .freeUsed = 1};
        game().drawCards.assign(poolsBefore, spent);
        game().drawCards.push_back({.freeInterval = 10,
                                    .lastFreeTime = now() + kServerClockOffset - waited,
                                    .freePerDay = 2,
                                    .freeUsed = used});
        bar->refreshRemindSign();
        // The glow is recognised by its place in the bar alone, so this point must follow the
        // bar's layout.
        const Point market{826 + game().edgeOffset, 45};
        return std::ranges::any_of(bar->children(), [market](const Node* child) {
            return child->position() == market && child->isVisible();
        });
    };
    EXPECT_FALSE(glowsWith(599, 1));
    EXPECT_TRUE(glowsWith(600, 1));
    EXPECT_FALSE(glowsWith(600, 2));
    EXPECT_TRUE(glowsWith(600, 1, 2));
    EXPECT_FALSE(glowsWith(600, 1, 3)) << "only the first three pools give free draws";
}

TEST_F(Lobby, SettingsChangeOnlyWhenConfirmed) {
    signIn();
    goTo(player, BarButton::Other);
    player.tap(text(13009));
    player.tap(nodeOf<Switch>().nth(0));
    player.wait(0.5f);
    player.screenshot("settings");
    // The switch has been moved but not confirmed, so the setting still has its old value.
    EXPECT_TRUE(settings().isMusicOn);
    player.tap(text(Text::Ok));
    player.expectGone(nodeOf<UISetting>());
    // A new sign-in shows that the confirmed value was kept and that the sound was left alone.
    signInAgain();
    EXPECT_FALSE(settings().isMusicOn);
    EXPECT_TRUE(settings().isSoundOn);
}

TEST_F(Lobby, ARankingOpenedFromTheArenaReturnsThereOnlyByItsBackButton) {
    signIn(veteran);
    // Sets the state that a ranking opened from the arena needs and asks for the list, without
    // going through the arena page.
    const auto openFromArena = [this] {
        game().rankListRequested = game().rankFromArena = true;
        game().arenaReturnPage = 1;
        service().rank();
        player.expectScreen<UIRankingList>();
    };
    openFromArena();
    goTo(player, BarButton::Home);
    // Leaving by the bar has to drop the remembered arena page, or a later visit could return to
    // it.
    EXPECT_EQ(game().arenaReturnPage, -1);

    openFromArena();
    player.tap(picture("6b003_1.png"));
    EXPECT_TRUE(findScreen(ScreenKey::Arena));
    EXPECT_FALSE(findScreen(ScreenKey::Other));
    EXPECT_EQ(currentPage(), eUIController::Arena);
}

TEST_F(Lobby, AfterAKickAnotherAccountStartsClean) {
    // The first account comes from outside; the second is the profile's own, reached through the start button.
    server.createPlayer("first-account", "Grace");
    // Gives the first account values that would be noticed if they leaked into the second one.
    server.editPlayer("Grace", [](localserver::Player& first) {
        veteran(first);
        first.guideIndex = GlobalData::kGuideDone;
        first.campaign.latestMission = 2;
        first.campaign.stars[1] = 3;
    });
    createPlayer();
    player.launch();
    player.expectText(text(kStartText));
    ReceiveMessage("Desktop", "LoginResult", R"({"result":"1","platform_user_id":"first-account","session":"s"})");
    player.expectScreen<UIHomePage>();
    closeAnnouncements(player);
    player.expectText("Grace");

    // The popup is left open on purpose: the kick has to take it down too.
    player.tap("Lv.10");
    server.push("Grace", "n:kickOK,result:0");
    player.expectText(text(31058));
    player.tap(text(Text::Ok));
    player.expectScreen<StartLayer>();
    EXPECT_FALSE(ownPlayer());
    EXPECT_FALSE(player.sees(nodeOf<UIUserInformation>()));
    // Nothing but the root and the start screen may still be registered, in this order.
    EXPECT_EQ(game().layerRegistry.keys(), (std::vector{ScreenKey::Root, ScreenKey::Start}));
    player.screenshot("start-after-kick");

    logIn();
    player.expectScreen<UIHomePage>();
    player.expectText(kName);
    player.expectText("Lv.1");
    EXPECT_EQ(ownPlayer()->getMoney(), server.player(kName).money);
    EXPECT_FALSE(findPlayer("Grace"));
    EXPECT_FALSE(player.sees("Grace"));
    EXPECT_FALSE(player.sees("1,234,567"));
}

}  // namespace
}  // namespace kvor

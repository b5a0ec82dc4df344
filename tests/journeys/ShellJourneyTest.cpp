/*
 * Covers what surrounds the game proper: the back and menu keys, stored settings, the moving
 * clock, the frame size, the common boxes and a failed payment. The tests use the Journey fixture
 * directly and drive the game through its player, relaunching it or moving its clock where a
 * restart or a later hour matters. Some set client state by hand first, so that a later step has
 * something to reset or to keep.
 */
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "core/LocalRecord.h"
#include "core/platform/AndroidSDK.h"
#include "core/platform/WendaroSDK.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/UIHomePage.h"
#include "tests/support/Journey.h"

namespace kvor {
namespace {

using localserver::kHour;
using support::Journey;
using support::nodeOf;

constexpr int kExitQuestion = 31050;

TEST_F(Journey, TheBackKeyAsksOnceBeforeLeaving) {
    player.launch();
    player.pressBack();
    // The second press comes while the question is already up and must not stack another box on
    // it.
    player.pressBack();
    player.expectText(text(kExitQuestion));
    EXPECT_EQ(nodeOf<CMessageBox>().matches().size(), 1U);
    player.wait(0.5f);
    player.screenshot("exit-box");

    player.tap(text(Text::Cancel));
    player.expectGone(text(kExitQuestion));
    EXPECT_FALSE(player.hasEnded());

    player.pressBack();
    player.tap(text(Text::Ok));
    player.waitUntil("the game ends", [this] { return player.hasEnded(); });
}

TEST_F(Journey, SettingsSurviveRelaunchesEvenOneThatIsQuitAtTheLogo) {
    player.launch();
    // Loaded before the changes, because a later load would replace them with the stored values.
    settings().loadData();
    settings().isSoundOn = false;
    settings().fightSpeed = 4;

    player.relaunch();
    // This run goes into the background before the test has loaded any settings in it. Were
    // defaults saved at that moment, the next relaunch would find the sound on again and the speed
    // of 4 lost.
    player.enterBackground();
    player.relaunch();

    settings().loadData();
    EXPECT_TRUE(settings().isMusicOn);
    EXPECT_FALSE(settings().isSoundOn);
    EXPECT_EQ(settings().fightSpeed, 4);
}

TEST_F(Journey, EnergyAndTheDailyCountersFollowAMovedClock) {
    signIn([](localserver::Player& me) { me.energy = 10; });
    player.expectScreen<UIHomePage>();
    UserInfo& own = *ownPlayer();
    missionInfo& mission = *GlobalData::GetMissionInfoByIds(1);
    mission.attacksUsed = 2;
    // Three purchases have raised the price from 20 to 80; the turn of the day must bring back
    // both the base price and a count of zero.
    game().shoppingGoods = {{.baseGoldPrice = 20, .goldPrice = 80, .boughtToday = 3}};

    // The home page counts its energy anew every five seconds.
    player.moveClock(725);
    player.wait(5.5f);
    EXPECT_EQ(own.getEnergy(), 12);
    player.expectText("12");
    player.screenshot("home-energy");

    // The clock started at noon: half a minute before midnight energy is full and the day not yet over.
    player.moveClock(12 * kHour - 725 - 5.5 - 30);
    player.wait(1);
    EXPECT_EQ(own.getEnergy(), own.maxEnergy);
    EXPECT_EQ(mission.attacksUsed, 2);

    // From about 23:59:31 this leads to 00:00:31, just across midnight.
    player.moveClock(60);
    player.wait(1);
    EXPECT_EQ(mission.attacksUsed, 0);
    EXPECT_EQ(game().shoppingGoods[0].goldPrice, 20);
    EXPECT_EQ(game().shoppingGoods[0].boughtToday, 0);
}

TEST_F(Journey, TheFrameFollowsTheWindowButIsNeverNarrowerThanTheDesign) {
    // The height is fixed at 640 and the width follows the window: 1920 * 640 / 960 = 1280. For
    // the second window 1024 * 640 / 768 gives only 853, so the design width of 960 holds.
    for (const auto& [screen, width] : {std::pair{Size{1920, 960}, 1280}, {Size{1024, 768}, 960}}) {
        player.device.screen = screen;
        // The new screen takes effect with the relaunch.
        player.relaunch();
        EXPECT_EQ(winSize(), Size(width, 640));
    }
}

TEST_F(Journey, TheCommonBoxesHoldTheirTexts) {
    signIn();
    // Every message in the table is put through the box, so a new text that is too long fails here
    // under its own wording.
    for (const std::string& error : game().serverErrorTable.records()) {
        auto* box = showMessageBox({.title = "", .text = error}, ZOrder::Dialog);
        for (const Node* part : box->AddInfo(nullptr)->children()) {
            const auto* label = dynamic_cast<const Label*>(part);
            EXPECT_FALSE(label && label->overflowsBox()) << error;
        }
        box->close();
    }

    for (const auto& [kind, name] : {std::pair{EMessageShortage::Energy, "box-no-energy"},
                                     {EMessageShortage::Money, "box-no-money"},
                                     {EMessageShortage::Gold, "box-no-gold"}}) {
        showShortage(kind, {}, ZOrder::Dialog);
        player.wait(0.5f);
        player.screenshot(name);
        player.expectScreen<CMessageBox>().close();
    }

    UIWaitingWindow::CreateWaitingWindow();
    player.screenshot("spinner");
    // No request stands behind this spinner, so nothing but its own time limit can bring up the
    // box.
    player.expect(nodeOf<CMessageBox>(), 22);
    player.wait(0.5f);
    player.screenshot("box-time-out");
}

TEST_F(Journey, OnlyInDebugModeTheMenuKeyCopiesTheCardOnShow) {
    signIn();
    const auto owned = [] { return ownPlayer()->ownedCards.cards.size(); };
    const std::size_t before = owned();
    CardDetail::open(ownPlayer()->ownedCards.cards.back()->getCardID(), winSize().centre());
    player.wait(1);
    player.pressMenu();
    EXPECT_EQ(owned(), before);

    AndroidSDK::is = true;
    player.pressMenu();
    // The flag is static and would stay on for the tests that follow in the same process.
    AndroidSDK::is = false;
    EXPECT_EQ(owned(), before + 1);
    player.wait(0.7f);
    player.expect(nodeOf<CNoticeBox>());
    player.screenshot("notice");
}

TEST_F(Journey, AnOrderThatTheServerDoesNotKnowIsNotPaid) {
    player.launch();
    WendaroSDK::PayForCoinAsyn(R"({"order":"17","access_token":"t0ken"})");
    player.waitUntil("the SDK answers", [this] { return sandbox.logged("Pay Failed"); });
    // The token is part of the request, but it must not reach the log, not even when the payment
    // fails.
    EXPECT_FALSE(sandbox.logged("t0ken"));
}

}  // namespace
}  // namespace kvor

#include "core/LocalRecord.h"
#include "core/platform/WendaroSDK.h"
#include "core/widgets/CMessageBox.h"
#include "tests/support/Journey.h"

namespace kvor {
namespace {

using support::Journey;
using support::nodeOf;

constexpr int kExitQuestion = 31050;

TEST_F(Journey, TheBackKeyAsksOnceBeforeLeaving) {
    player.launch();
    player.pressBack();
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
    settings().loadData();
    settings().isSoundOn = false;
    settings().fightSpeed = 4;

    player.relaunch();
    player.enterBackground();
    player.relaunch();

    settings().loadData();
    EXPECT_TRUE(settings().isMusicOn);
    EXPECT_FALSE(settings().isSoundOn);
    EXPECT_EQ(settings().fightSpeed, 4);
}

TEST_F(Journey, TheFrameFollowsTheWindowButIsNeverNarrowerThanTheDesign) {
    for (const auto& [screen, width] : {std::pair{Size{1920, 960}, 1280}, {Size{1024, 768}, 960}}) {
        player.device.screen = screen;
        player.relaunch();
        EXPECT_EQ(winSize(), Size(width, 640));
    }
}

TEST_F(Journey, AnOrderThatTheServerDoesNotKnowIsNotPaid) {
    player.launch();
    WendaroSDK::PayForCoinAsyn(R"({"order":"17","access_token":"t0ken"})");
    player.waitUntil("the SDK answers", [this] { return sandbox.logged("Pay Failed"); });
    EXPECT_FALSE(sandbox.logged("t0ken"));
}

}  // namespace
}  // namespace kvor

#include "core/AppDelegate.h"
#include "core/HelloWorld.h"
#include "core/LocalRecord.h"
#include "core/platform/AndroidSDK.h"
#include "core/widgets/CMessageBox.h"
#include "tests/core/TableFixture.h"

namespace kvor {
namespace {

class LifecycleTest : public support::TableFixture {
protected:
    static HelloWorld& addRootLayer() { return *showScreen(HelloWorld::create()); }
};

TEST_F(LifecycleTest, TheTimedRulesStartAfterThreeSeconds) {
    UserInfo& player = signIn();
    addRootLayer();
    sandbox.moveClock(361);
    advance(2.9f);
    EXPECT_EQ(player.getEnergy(), 0);
    advance(0.2f);
    EXPECT_EQ(player.getEnergy(), 1);
}

TEST_F(LifecycleTest, BackOpensOneExitBoxWhoseSecondButtonExits) {
    HelloWorld& root = addRootLayer();
    root.keyBackClicked();
    root.keyBackClicked();
    advance(1);
    EXPECT_EQ(support::nodeOf<CMessageBox>().matches().size(), 1u);

    java.calls.clear();
    tap(text(Text::Cancel));
    EXPECT_TRUE(java.calls.empty());

    root.keyBackClicked();
    advance(1);
    java.calls.clear();
    tap(text(Text::Ok));
    EXPECT_EQ(java.calls.size(), 1u);
    EXPECT_FALSE(runningScene().childByTag(Tag::ExitBox));
}

TEST_F(LifecycleTest, TheForegroundRestoresALoginWithoutClaimingItIsComplete) {
    AppDelegate app;
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_FALSE(findScreen(ScreenKey::Spinner));

    game().reSignText = "n:reSign";
    app.applicationWillEnterForeground();
    EXPECT_TRUE(findScreen(ScreenKey::Spinner));
    EXPECT_FALSE(game().isLoggedIn);
    director().shutDown();
}

TEST_F(LifecycleTest, AnUnreadableTableStopsTheLaunchByName) {
    download("xml/MapInfo.xml", "<Root><Map>");
    GlobalData::deleteInstance();

    EXPECT_FALSE(AppDelegate().applicationDidFinishLaunching());
    EXPECT_EQ(sandbox.takeErrors(), std::vector<std::string>{"Cannot read the table xml/MapInfo.xml"});
}

TEST_F(LifecycleTest, TheBackgroundTracksAlternateOnlyOutsideBattle) {
    AndroidSDK::isMusicOn = true;
    game().ChangeToBackGroundMusic(eMusic::Battle);
    EXPECT_EQ(game().currentMusic, eMusic::Background2) << "music is off until the settings are loaded";

    settings().loadData();
    game().LoopBackGroundMusic();
    EXPECT_EQ(game().currentMusic, eMusic::Background1);
    game().ChangeToBackGroundMusic(eMusic::Battle);
    game().LoopBackGroundMusic();
    EXPECT_EQ(game().currentMusic, eMusic::Battle);

    settings().isMusicOn = false;
    game().ChangeToBackGroundMusic(eMusic::Background1);
    EXPECT_EQ(game().currentMusic, eMusic::Background1) << "music switched off in a battle can come back after it";
    AndroidSDK::isMusicOn = false;
}

}  // namespace
}  // namespace kvor

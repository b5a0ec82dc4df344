#include "core/player/UserInfo.h"
#include "entry/SelectLeader.h"
#include "entry/UILoading.h"
#include "tests/support/Journey.h"

namespace kvor {
namespace {

using support::Journey;

constexpr int kStart = 20071;
constexpr int kEnlist = 20074;
constexpr int kEmptyName = 31051;
constexpr int kIllegalName = 31052;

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

    for (const auto& [name, refusal] : {std::pair{"", text(kEmptyName)},
                                        {"a,b", text(kIllegalName)},
                                        {"Taken", *game().serverErrorTable.find(30039)}}) {
        player.tap(nameField);
        player.type(name);
        player.tap(text(kEnlist));
        player.expectText(refusal);
    }
    player.tap(text(Text::Ok));

    // The field takes neither what GBK cannot hold nor a thirteenth byte.
    player.tap(nameField);
    player.type("Ada🙂Lovelace123");
    player.tap(leftLeader);
    player.tap(text(kEnlist));
    player.expectScreen<UILoading>();
    player.wait(0.3f);
    player.screenshot("entry-loading");
    player.waitUntil("the first mission begins",
                     [this] { return server.player("AdaLovelace1").campaign.runningMission == 1; });
    EXPECT_EQ(ownPlayer()->leaderCardId, 10001);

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
    EXPECT_EQ(GlobalData::GetMissionAreaInfoByIds(1)->growState, GrowState::Claimable);
    EXPECT_EQ(GlobalData::GetMissionAreaInfoByIds(2)->growState, GrowState::NotEarned);
    EXPECT_TRUE(findScreen(ScreenKey::BottomBar));
}

}  // namespace
}  // namespace kvor

/*
 * Feeds fight replies to the service as text and checks what they leave in the player's data, the
 * game state and the open screens. The fixture signs a player in at level 3 with 90 of 100
 * experience, so that a small gain crosses into the next level. Where a reply starts an animation,
 * the test advances the clock before it looks at the screen.
 */
#include "core/widgets/CMessageBox.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/TableView.h"
#include "modes/sweep/UISweep.h"
#include "tests/support/ServiceFixture.h"

namespace kvor {
namespace {

class FightReplies : public support::ServiceFixture {
protected:
    FightReplies() {
        own.exp = 90;
        own.upExp = 100;
        own.setLevel(3);
    }

    UserInfo& own = signIn();
};

TEST_F(FightReplies, ASweepCreditsEachRunOnceAndCarriesExperienceIntoTheNewLevel) {
    game().collectedCardIdsLoaded = true;
    // Two runs, parted by the semicolon. Money is 100 + 20 + 50 = 170, and experience is 90 + 20 =
    // 110, less the 100 of the old level = 10. Of the two cid entries only 10002 adds a card.
    service().callBack(
        "n:grainMissionDozenOK,result:0,missionID:2,upLevel:4,curEnergy:70,MaxEnergy:106,upExp:120,"
        "sdInfo:m$100|ex$20|cid$10002|cid$29999|odd;m$20|m$50|fid$21001|fid$21001");

    EXPECT_EQ(own.getMoney(), 170);
    EXPECT_EQ(own.exp, 10);
    EXPECT_EQ(own.upExp, 120);
    EXPECT_EQ(own.getLevel(), 4);
    EXPECT_EQ(own.getEnergy(), 70);
    EXPECT_EQ(own.ownedCards.cards.size(), 1U);
    EXPECT_TRUE(game().hint8Pending);
    EXPECT_EQ(GlobalData::GetMissionInfoByIds(2)->attacksUsed, 2);

    advance(5);
    EXPECT_EQ(support::Target(" x20").matches().size(), 1U);
    EXPECT_EQ(support::Target(" x50").matches().size(), 1U);
    EXPECT_FALSE(findScreen(ScreenKey::TouchBlocker));
}

TEST_F(FightReplies, ARevealGoesOnPastRowsThatTheWheelScrolledAway) {
    service().callBack("n:grainMissionDozenOK,result:0,missionID:2,sdInfo:m$1;m$2;m$3;m$4;m$5;m$6");
    const auto list = support::nodeOf<engine::TableView>().within(support::findInSight<UISweep>()).spot();
    ASSERT_TRUE(list);
    // Scrolls before the reveal is over, so that it has to go on with rows out of sight.
    engine::touchDispatcher().turnWheel(*list, -100);

    advance(10);
    EXPECT_TRUE(support::findInSight<UISweep>()->isRevealed());
    EXPECT_FALSE(findScreen(ScreenKey::TouchBlocker));
}

TEST_F(FightReplies, TheActionListIsReadAndSurvivesAFailure) {
    // The closing time is on the server's clock; taking the offset off again leaves the 1800
    // seconds expected below.
    const auto closing = std::to_string(now() + kServerClockOffset + 1800);
    service().callBack("n:actionOK,result:0,actionInfo:3$7$1$2$" + closing + "$301|302,dropCards:3$21001");
    // The refused reply carries a list as well, which must not replace the one already read.
    service().callBack("n:actionOK,result:20002,actionInfo:1$1");

    ASSERT_EQ(game().actionBattles.size(), 1U);
    const TAction& group = game().actionBattles.front();
    EXPECT_EQ(std::tuple(group.kind, group.groupId, group.doneToday, group.resetsToday, group.secondsLeft),
              std::tuple(3, 7, 1, 2, 1800));
    EXPECT_EQ(group.battleIds, (std::vector{301, 302}));
    EXPECT_EQ(game().actionDropCards.at(3), 21001);
}

TEST_F(FightReplies, ALackOfEnergyWithoutTheAmountIsStillReported) {
    // The reply has no item with the energy, so the message has to do without it.
    service().callBack("n:beginActionBattleOK,result:30007");
    EXPECT_TRUE(support::findInSight<CMessageBox>());
}

}  // namespace
}  // namespace kvor

#include "collection/produce/UICardManageUpgrade.h"
#include "core/Screens.h"
#include "home/tutorial/BeginnersGuide.h"
#include "tests/support/ServiceFixture.h"

namespace kvor {
namespace {

using namespace GuideStep;

class TutorialScript : public support::ServiceFixture {
protected:
    static BeginnersGuide* overlay() { return runningScene().childByTag<BeginnersGuide>(Tag::Guide); }

    UserInfo& player = signIn();
};

TEST_F(TutorialScript, TheBattlesAndFilterLinesProgressIsSavedAsWhereItEnds) {
    game().guideMark = 6;
    for (const auto& [progress, saved] : {std::pair{AmbushDue, Start},
                                          {BombFalls, Start},
                                          {DefeatFilterChooseKind, Finished},
                                          {NewCardFilterAdd, Finished},
                                          {DrawCard, DrawCard}}) {
        game().guideIndex = progress;
        service().guide(true);
        EXPECT_EQ(nextRequest(), "index:" + std::to_string(saved) + ",mark:6,n:guide,ran:#") << progress;
    }
}

TEST_F(TutorialScript, TheFilterHintsWaitUntilTheMainLineHasEnded) {
    game().guideIndex = DrawIntroduction;
    BeginnersGuide::ShowGuide(DefeatFilterHint);
    BeginnersGuide::ShowGuide(NewCardFilterHint);
    EXPECT_FALSE(overlay());
    EXPECT_EQ(game().guideIndex, DrawIntroduction);
    EXPECT_TRUE(game().hint8Pending);
    EXPECT_FALSE(BeginnersGuide::wasShown(NewCardFilterHint));

    game().guideIndex = Finished;
    BeginnersGuide::ShowGuide(DefeatFilterHint);
    ASSERT_TRUE(overlay());
    // The server keeps the finished tutorial.
    EXPECT_EQ(nextRequest(), "index:9999,mark:128,n:guide,ran:#");
    EXPECT_EQ(game().guideIndex, DefeatFilterStart);
}

TEST_F(TutorialScript, AStepThatNeedsASpareCardGoesOnWhenThereIsNone) {
    for (const auto& [step, next] : {std::pair{RecruitJoinTeam, RecruitOpenCampaign},
                                     {DrawJoinTeam, DrawOpenCampaign},
                                     {UpgradeJoinTeam, UpgradeOpenCampaign}}) {
        BeginnersGuide::ShowGuide(step);
        ASSERT_TRUE(overlay());
        EXPECT_EQ(overlay()->step(), next);
        EXPECT_EQ(game().guideIndex, next);
        BeginnersGuide::RemoveGuide();
        advance(0.1f);
    }

    player.initWithID(22001);
    BeginnersGuide::ShowGuide(DrawJoinTeam);
    EXPECT_EQ(overlay()->step(), DrawJoinTeam);
}

TEST_F(TutorialScript, ARefusedUpgradeSendsThePlayerOnToTheTeam) {
    showScreen(UICardManageUpgrade::create());
    BeginnersGuide::ShowGuide(UpgradeRunning);
    ASSERT_EQ(game().guideIndex, UpgradeRunning);

    service().callBack("n:upCardOK,result:30022");
    ASSERT_TRUE(overlay());
    EXPECT_EQ(overlay()->step(), UpgradeOpenTeam);
    EXPECT_EQ(game().guideIndex, UpgradeOpenTeam);
}

}  // namespace
}  // namespace kvor

/*
 * Drives the tutorial through BeginnersGuide and checks three things together: the overlay on the
 * running scene, the progress in game().guideIndex and the guide requests sent to the server. The
 * progress saved may differ from the progress shown, so the tests compare both. Hints of single
 * features are kept apart from it, as bits of guideMark. Server replies are fed in by callBack, as
 * if they had arrived.
 */
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "collection/manage/UICardManageDisplay.h"
#include "collection/produce/UICardManageUpgrade.h"
#include "collection/produce/UICopy.h"
#include "core/Screens.h"
#include "home/tutorial/BeginnersGuide.h"
#include "modes/arena/UIPK.h"
#include "tests/support/ServiceFixture.h"

namespace kvor {
namespace {

using namespace GuideStep;

class TutorialScript : public support::ServiceFixture {
protected:
    // Null when no guide is showing, which the tests use as the sign that a hint stayed away.
    static BeginnersGuide* overlay() { return runningScene().childByTag<BeginnersGuide>(Tag::Guide); }

    /// The mark of the next progress that reaches the server.
    std::string nextSavedMark() {
        // Opening a page may send requests of its own; those are skipped until one named guide
        // turns up.
        for (;;) {
            const ServiceMessage request = parseMessageText(nextRequest());
            if (request.text("n") == "guide")
                return request.text("mark");
        }
    }

    // Signs in while the fixture is built, so every test here starts with a player.
    UserInfo& player = signIn();
};

TEST_F(TutorialScript, TheBattlesAndFilterLinesProgressIsSavedAsWhereItEnds) {
    game().guideMark = 6;
    // Steps inside the opening battles are saved as Start and those of the filter lines as
    // Finished, while DrawCard is saved as itself.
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
    // The hint is put off rather than lost: nothing is shown, the progress stays, and it does not
    // count as shown.
    EXPECT_TRUE(game().hint8Pending);
    EXPECT_FALSE(BeginnersGuide::wasShown(NewCardFilterHint));

    game().guideIndex = Finished;
    BeginnersGuide::ShowGuide(DefeatFilterHint);
    ASSERT_TRUE(overlay());
    // The server keeps the finished tutorial.
    EXPECT_EQ(nextRequest(), "index:9999,mark:128,n:guide,ran:#");
    // The two sides differ on purpose: the server is told 9999, while the local progress moves on
    // to the filter line. The mark 128 is 1 << 7, a single hint's bit.
    EXPECT_EQ(game().guideIndex, DefeatFilterStart);
}

TEST_F(TutorialScript, AStepThatNeedsASpareCardGoesOnWhenThereIsNone) {
    for (const auto& [step, next] : {std::pair{RecruitJoinTeam, RecruitOpenCampaign},
                                     {DrawJoinTeam, DrawOpenCampaign},
                                     {UpgradeJoinTeam, UpgradeOpenCampaign}}) {
        // The player has no spare card yet, so showing the step moves straight on to its
        // successor, in the overlay and in the progress alike.
        BeginnersGuide::ShowGuide(step);
        ASSERT_TRUE(overlay());
        EXPECT_EQ(overlay()->step(), next);
        EXPECT_EQ(game().guideIndex, next);
        // Clears the overlay, so that the next round sees only its own guide.
        BeginnersGuide::RemoveGuide();
        advance(0.1f);
    }

    // With a spare card in hand, the same step now stays where it is.
    player.initWithID(22001);
    BeginnersGuide::ShowGuide(DrawJoinTeam);
    EXPECT_EQ(overlay()->step(), DrawJoinTeam);
}

TEST_F(TutorialScript, ARefusedUpgradeSendsThePlayerOnToTheTeam) {
    showScreen(UICardManageUpgrade::create());
    BeginnersGuide::ShowGuide(UpgradeRunning);
    ASSERT_EQ(game().guideIndex, UpgradeRunning);

    // The result 30022 stands for a refusal here; the guide must leave UpgradeRunning, or the
    // player would wait for an upgrade that never comes.
    service().callBack("n:upCardOK,result:30022");
    ASSERT_TRUE(overlay());
    EXPECT_EQ(overlay()->step(), UpgradeOpenTeam);
    EXPECT_EQ(game().guideIndex, UpgradeOpenTeam);
}

/// The first card of the table that holds.
template <class Condition>
int firstCard(Condition condition) {
    for (const xmlCard& record : game().cardTable) {
        if (condition(*card::create(record.ID, me)))
            return record.ID;
    }
    // Fails the test but does not stop it; the caller goes on with the id 0.
    ADD_FAILURE() << "no such card";
    return 0;
}

TEST_F(TutorialScript, EachHintOfAFeatureShowsOnceAndNotAgainAfterALogin) {
    constexpr int kHighestPlainQuality = 3;
    // Both parts are needed: a quality of 4 or more, and a card to upgrade into.
    const auto offersUpgrade = [](const card& each) {
        return each.getCardQuality() > kHighestPlainQuality && each.getUpdateCardID() != 0;
    };
    const int upgradable = firstCard(offersUpgrade);
    // Cards that offer an upgrade are left out, so that the detail page has no reason to show the
    // upgrade hint in place of this one.
    const int countrySkilled = firstCard([&](const card& each) {
        return !offersUpgrade(each) &&
               std::ranges::any_of(each.skills, [](const Skill* skill) { return skill->countryRule > 0; });
    });
    // A spare card, for the sale page to list.
    player.initWithID(upgradable);
    const struct {
        int hint;
        std::function<void()> open;
    } features[]{
        {SaleHint, [] { showScreen(UICardManageDisplay::create())->onBtnSell(); }},
        {ArenaHint, [] { runningScene().addChild(UIPK::create()); }},
        {CountrySkillHint, [&] { runningScene().addChild(CardDetail::create(countrySkilled)); }},
        {UpgradableHint, [&] { runningScene().addChild(CardDetail::create(upgradable)); }},
        {CopyHint, [] { showScreen(UICopy::create()); }},
    };

    game().guideIndex = Finished;
    game().guideMark = 0;
    for (const auto& [hint, open] : features) {
        // Opens the feature, notes the step shown, then clears guide, screens and scene, so that
        // the same feature can be opened again from a clean start.
        const auto shown = [&] {
            open();
            const BeginnersGuide* guide = overlay();
            const int step = guide ? guide->step() : None;
            BeginnersGuide::RemoveGuide();
            closeScreensExcept({});
            runningScene().removeAllChildren();
            advance(0.1f);
            return step;
        };
        EXPECT_EQ(shown(), hint);
        const std::string saved = nextSavedMark();
        // The shift binds tighter than the &, so this tests the hint's own bit: hint 3 would be
        // the value 8.
        EXPECT_TRUE(std::stoi(saved) & 1 << hint) << hint;
        EXPECT_EQ(shown(), None) << hint;

        // A new login takes the hints shown from the server.
        game().guideMark = 0;
        // The local mark was just cleared, so only the mark in this reply can keep the hint from
        // showing again.
        service().callBack("n:guideOK,result:0,index:9999,mark:" + saved);
        EXPECT_EQ(shown(), None) << hint;
    }
}

}  // namespace
}  // namespace kvor

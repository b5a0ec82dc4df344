/*
 * Plays the campaign screen as a simulated player against a local server, and compares what the
 * screen shows with what the client and the server then hold. A test seeds the saved player
 * through openCampaign and then taps by mission name, chapter name or picture. Refusals are told
 * apart by the number of the text in their message box, which is closed before the next step.
 * Several tests change the client's copy of the player behind the server's back, or sign in again,
 * to find out which side a value comes from.
 */
#include "collection/detail/CardDetail.h"
#include "collection/produce/CardFragment.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "modes/campaign/UIDNF.h"
#include "modes/campaign/UIStandardTableView.h"
#include "modes/sweep/UISweep.h"
#include "modes/sweep/UISweepSelect.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace kvor {
namespace {

using support::BarButton;
using support::nodeOf;
using support::picture;
using support::Target;
using Saved = localserver::Player;

constexpr int kSpareCard = 21001;
constexpr float kSlideIn = 1;

const auto kFight = "1e006_1.png";
const auto kReset = "1e006_3a.png";
const auto kSweep = "1e006_4a.png";
const auto kClaim = "1e007_1.png";

// Gives missions 1 to count three stars and makes the one after them the newest: winMissions(me,
// 5) leaves mission 6 open and not yet won.
void winMissions(Saved& me, int count) {
    me.campaign.latestMission = count + 1;
    for (int id = 1; id <= count; ++id)
        me.campaign.stars[id] = 3;
}

class CampaignJourney : public support::Journey {
protected:
    void openCampaign(const Seed& seed = {}) {
        signIn(seed);
        goTo(player, BarButton::Campaign);
        // Positions are read and taps are aimed straight after this call, so the list must have
        // finished sliding in.
        player.wait(kSlideIn);
    }

    // The same artwork can appear beside several missions, so the mission's name decides which of
    // the buttons is meant.
    static Target buttonOf(const char* mission, const char* art) { return picture(art).nearest(mission); }

    void expectBox(int textNumber) {
        player.expectText(text(textNumber));
        // The spinner is looked for only after half a second, so that one which comes up late or
        // is never taken down fails the test as well.
        player.wait(0.5f);
        EXPECT_FALSE(player.sees(nodeOf<UIWaitingWindow>()));
    }

    void cancelBox() {
        player.tap(text(Text::Cancel));
        // Waiting until the box has gone keeps a later check from finding this box in place of a
        // new one.
        player.expectGone(nodeOf<CMessageBox>());
    }
};

TEST_F(CampaignJourney, TheNewestMissionLiesUnderTheTutorialsHoleAndShowsItsDrop) {
    // Set before signing in, because the point expected below holds for a screen of this size.
    player.device.screen = {960, 640};
    openCampaign();
    player.screenshot("campaign-start-960");
    const Point button = *buttonOf("The Mill Road", kFight).spot();
    EXPECT_NEAR(button.x, 818, 1);
    EXPECT_NEAR(button.y, 410, 1);

    player.tap(nodeOf<CardFragment>().nth(0));
    player.expectScreen<CardDetail>();
}

TEST_F(CampaignJourney, ThreeStarsEverywhereEarnTheChaptersRewardWhichLeadsToTheNextChapter) {
    openCampaign([](Saved& me) {
        me.level = 8;
        winMissions(me, 5);
        support::giveStrongTeam(me);
    });
    // With cards unseen, the tap on the fight could end in the box of advice that
    // EachFightCheckRefusesWithItsBox meets, and not in the fight.
    game().newCardsUnseen = false;
    player.screenshot("campaign-reward-not-earned");
    player.tap(picture(kClaim));
    player.tap(buttonOf("Dravik's Vanguard", kFight));
    // The tap on the reward came too early, with the chapter's last fight still to be won, so the
    // server must have recorded no claim.
    EXPECT_TRUE(server.player(kName).campaign.rewardedAreas.empty());
    support::finishQuickly(player);
    support::leaveResult(player);
    player.expectText("Blackwood");
    player.wait(kSlideIn);
    player.screenshot("campaign-reward");
    // Read after the fight, so that whatever the victory paid does not count towards the 50 gold
    // of the reward.
    const int gold = ownPlayer()->getGold();

    player.tap(picture(kClaim));
    player.expectText("Into the Pines");
    player.expect(picture("1e010_4b.png"));
    EXPECT_EQ(ownPlayer()->getGold(), gold + 50);

    // A new login loads the account from the server, which shows that the claim and the gold were
    // stored there and were not just drawn by the client.
    signInAgain();
    goTo(player, BarButton::Campaign);
    player.tap("Border Fields");
    player.expect(picture("1e007_3.png"));
    player.wait(kSlideIn);
    player.screenshot("campaign-reward-claimed");
    EXPECT_EQ(ownPlayer()->getGold(), gold + 50);
}

TEST_F(CampaignJourney, ALongChapterStripScrollsIgnoresADragAndMovesOnAfterAReward) {
    openCampaign([](Saved& me) {
        me.level = 12;
        winMissions(me, 30);
    });
    player.screenshot("campaign-level-lock");
    player.expectText("Needs level 13");
    player.tap(picture(kFight));
    // Two things that must not happen are checked next, so a request or a box gets a second in
    // which to show up.
    player.wait(1);
    EXPECT_EQ(server.player(kName).campaign.runningMission, 0);
    EXPECT_FALSE(player.sees(nodeOf<CMessageBox>()));

    // The drag begins on a chapter's name but must count as scrolling, not as choosing that
    // chapter, so the current one stays 6.
    player.dragBy("Meridian Coast", {400, 0});
    EXPECT_EQ(game().currentArea, 6);
    player.tap("Blackwood");
    player.expectText("Blackwood Depot");
    player.wait(kSlideIn);
    player.screenshot("campaign-chapters");

    // The reward of chapter 4 moves the strip on to chapter 5, but no further as choosing it would.
    player.tap("Meridian Coast");
    player.wait(kSlideIn);
    player.tap(picture(kClaim));
    player.expectText(text(20127));
    EXPECT_EQ(game().currentArea, 5);
    // The scroll position is read from the table inside the list's screen. Exactly one match is
    // asserted first, as front() needs one.
    const auto row = nodeOf<engine::TableView>().within(findScreen<UIStandardTableView>()).matches();
    ASSERT_EQ(row.size(), 1U);
    EXPECT_EQ(static_cast<engine::TableView*>(row.front().node)->contentOffset().x, -240);
}

TEST_F(CampaignJourney, EachFightCheckRefusesWithItsBox) {
    openCampaign([](Saved& me) {
        me.energy = 1;
        me.addCard(kSpareCard);
    });
    UserInfo& own = *ownPlayer();
    const Target fight = buttonOf("The Mill Road", kFight);

    player.tap(fight);
    expectBox(31007);
    cancelBox();

    // Only the client's copy changes. With 50 energy the first check passes and the one for room
    // is reached, where six cards do not fit into 5 places.
    own.setEnergy(50);
    own.cardCapacity = 5;
    player.tap(fight);
    expectBox(31009);
    player.screenshot("campaign-collection-full");
    cancelBox();

    // Exactly as many cards as there is room for are let through. The server knows the true energy.
    own.cardCapacity = 6;
    player.tap(fight);
    expectBox(31040);
    player.screenshot("campaign-advice");
    // Cancelling the advice goes on with the fight. The server refuses it for lack of energy, and
    // the client's figure falls from 50 back to the true 1.
    player.tap(text(Text::Cancel));
    expectBox(31007);
    EXPECT_EQ(own.getEnergy(), 1);
    EXPECT_FALSE(game().newCardsUnseen);
    cancelBox();

    for (const auto& [missingKind, box] : {std::pair<int, int>{CardKind::Unit, 31005}, {CardKind::Leader, 31004}}) {
        // Energy is at 1 again, too little for this fight, and still the box is about the team:
        // that check comes before the one for energy.
        own.currentTeam().removeCardByType(missingKind);
        player.tap(fight);
        expectBox(box);
        player.tap(text(Text::Ok));
        EXPECT_EQ(currentPage(), eUIController::CardManagement);
        EXPECT_EQ(game().returnPage, eUIController::Campaign);
        goTo(player, BarButton::Campaign);
    }
}

TEST_F(CampaignJourney, APressBesideTheButtonFiresOnceUnlessItIsDraggedSideways) {
    // Without energy a press that fires brings up a box, so counting boxes counts presses.
    openCampaign([](Saved& me) { me.energy = 0; });
    const Point aboveButton = *buttonOf("The Mill Road", kFight).spot() + Point{0, 80};
    player.dragBy(aboveButton, {-40, 0});
    EXPECT_FALSE(player.sees(nodeOf<CMessageBox>()));

    // First the point beside the button, then the button itself. Exactly one box means that
    // neither press is handled twice.
    for (const Point spot : {aboveButton, aboveButton - Point{0, 80}}) {
        player.tap(spot);
        EXPECT_EQ(nodeOf<CMessageBox>().matches().size(), 1U);
        cancelBox();
    }
}

TEST_F(CampaignJourney, FiveSweepsAreRevealedAndPaidAndAResetRestoresTheAttempts) {
    openCampaign([](Saved& me) {
        me.level = 10;
        winMissions(me, 23);
        // The five sweeps bring today's wins on this mission from 5 to 10, and the reset button is
        // used after that.
        me.today.missionWins[23] = 5;
    });
    const int money = ownPlayer()->getMoney();
    player.tap(buttonOf("Harbour Guns", kSweep));
    player.wait(0.5f);
    player.screenshot("sweep-choice");
    player.tap("Sweep x5");

    const UISweep& result = player.expectScreen<UISweep>();
    // The same button is tapped again at the end to leave the screen. Here the runs are still
    // being revealed, and the tap must not keep any of the five from appearing.
    player.tap(picture("1a026_1a.png"));
    for (int run = 1; run <= 5; ++run)
        player.expectText(format("No. %d sweep", run));
    player.waitUntil("the runs are revealed", [&result] { return result.isRevealed(); });
    EXPECT_TRUE(game().levelUpShowing);
    // The level-up lies over the results and has to be closed before a card among them can be
    // tapped.
    player.wait(3);
    player.tap(Point{100, 300});
    player.waitUntil("the level-up is closed", [] { return !runningScene().childByTag(Tag::LevelUp); });
    player.screenshot("sweep-result");

    // The server's record is the measure for experience, energy and cards. The money is worked out
    // instead: five runs at 5000 each make 25000.
    const Saved saved = server.player(kName);
    EXPECT_EQ(ownPlayer()->getMoney(), money + 5 * 5000);
    EXPECT_EQ(ownPlayer()->getLevel(), 11);
    EXPECT_EQ(ownPlayer()->exp, saved.exp);
    EXPECT_EQ(ownPlayer()->getEnergy(), saved.energy);
    EXPECT_EQ(ownPlayer()->ownedCards.cards.size(), saved.cards.size());

    player.tap(nodeOf<CardFragment>().within(support::findInSight<UISweep>()));
    player.expectScreen<CardDetail>();
    player.wait(1);
    player.tap(Point{20, 20});
    player.expectGone(nodeOf<CardDetail>());
    player.tap(picture("1a026_1a.png"));

    player.tap(buttonOf("Harbour Guns", kReset));
    expectBox(31112);
    player.screenshot("campaign-reset");
    player.tap(text(Text::Ok));
    player.expectText(text(31113));
    player.wait(kSlideIn);
    EXPECT_FALSE(player.sees(picture(kReset)));
    // The record was copied before the reset, so the difference is the price of the reset alone,
    // 20 gold.
    EXPECT_EQ(ownPlayer()->getGold(), saved.gold - 20);
}

TEST_F(CampaignJourney, TheSweepChoiceOutlivesTheListsCellsAndLeavesNoSpinnerOverACheck) {
    openCampaign([](Saved& me) {
        me.level = 10;
        me.energy = 0;
        me.addCard(kSpareCard);
        winMissions(me, 2);
    });
    player.tap(buttonOf("The Mill Road", kSweep));
    player.tap("Fight once");
    expectBox(31007);
    player.tap(text(Text::Buy));
    player.expectGone(text(31007));
    player.tap(text(Text::Ok));
    player.waitUntil("energy has been bought", [] { return ownPlayer()->getEnergy() > 0; });

    // The choice was opened from a mission's cell before energy was bought. It must still work and
    // still stand for mission 2 after the purchase, and give way to the advice once the energy
    // check passes.
    player.tap("Fight once");
    expectBox(31040);
    EXPECT_EQ(game().currentMission, 2);
    EXPECT_FALSE(player.sees(nodeOf<UISweepSelect>()));
}

}  // namespace
}  // namespace kvor

/*
 * Plays campaign missions, matches and practice battles on a local test server and checks what
 * surrounds the fighting: rewards, defeat tips, pause, speed, automatic play and refused results.
 * Campaign tests call fight(), which seeds the account, signs in and starts the mission; others
 * sign in and prepare a battle directly through ownPlayer(). The side name `he`, the battle kind
 * and the current mission are global state, so a test must set them before the step that reads
 * them. Two plain tests at the end check the advice markup and the choice of tips without a
 * journey.
 */
#include "battle/UIFight.h"
#include "battle/hud/PKTurnLayer.h"
#include "battle/hud/TeachingLayer.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/hud/UIFightOption.h"
#include "battle/result/LevelUp.h"
#include "battle/result/UIFightEnd.h"
#include "battle/result/UIFightFailed.h"
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "collection/manage/UICardManageDisplay.h"
#include "core/LocalRecord.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "modes/campaign/UIDNF.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"

namespace kvor {
namespace {

using support::nodeOf;
using support::picture;
using Saved = localserver::Player;

constexpr auto kPause = "1c004_6a.png";
constexpr auto kGiveUp = "1c006_11a.png";
constexpr auto kQuickEnd = "1c006_12a.png";
constexpr auto kResume = "1c006_13a.png";
constexpr auto kSpeed = "1c004_1a.png";
constexpr auto kAutoOff = "1c005_3.png";
constexpr auto kAutoOn = "1c005_2.png";

// Helpers for battles on the running scene. hud() and cardsPlayed() read the live battle, so they
// are of use only while one is on screen.
class BattleJourney : public support::Journey {
protected:
    /// Signs in with every earlier mission won, and starts this one.
    void fight(int missionId, int level, const Seed& seed = support::giveStrongTeam) {
        // The lambda copies its values. The seed of the test runs last and sees the level already
        // set, which matters to a seed that works out experience from it.
        signIn([=](Saved& me) {
            me.level = level;
            me.campaign.latestMission = missionId;
            for (int won = 1; won < missionId; ++won)
                me.campaign.stars[won] = 1;
            seed(me);
        });
        // Areas hold six missions each, and the division rounds down: mission 7 gives 12 / 6 =
        // area 2, mission 24 gives 29 / 6 = area 4, and mission 6 still gives 11 / 6 = area 1.
        startMission(player, game().GetXmlMissionByIds((missionId + 5) / 6, missionId)->Name);
    }

    // Dereferences the search result directly, so a battle display must exist when it is called.
    static UIFightDisplay& hud() { return *findScreen<UIFightDisplay>(); }
    // The leader stands on the field from the start and is left out of the count.
    static int cardsPlayed() { return static_cast<int>(ownPlayer()->fieldZone.cardsWithoutLeader().size()); }
};

TEST_F(BattleJourney, AMissionWonByDraggingPaysItsRewardsAndRaisesTheLevel) {
    // A seed passed here replaces the default one, so it has to hand out the strong team itself.
    // Experience one short of the next level makes the reward of this win enough to rise from
    // level 9.
    fight(7, 9, [](Saved& me) {
        support::giveStrongTeam(me);
        me.exp = me.expToNextLevel() - 1;
    });
    // Taken as a copy once the mission is under way, so that the rewards can be measured against
    // it.
    const Saved before = server.player(kName);
    player.wait(0.7f);
    player.screenshot("battle-opening");
    awaitChoice(player);
    player.screenshot("battle-first-choice");
    fightByDragging(player);
    awaitResult(player);
    player.screenshot("battle-victory");

    const Saved after = server.player(kName);
    player.expectText("+22");
    player.expectText("+1800");
    // The number of stars depends on how the fight went, so the screen is compared with the
    // server's record instead of a fixed number.
    EXPECT_EQ(std::ssize(picture("star1.png").matches()), after.campaign.stars.of(7));
    EXPECT_EQ(ownPlayer()->getMoney(), before.money + 1800);
    EXPECT_EQ(ownPlayer()->exp, after.exp);
    EXPECT_EQ(ownPlayer()->getEnergy(), after.energy);
    EXPECT_TRUE(GlobalData::GetMissionInfoByIds(8)->isOpen);
    // The prize is the card that the server added last. The client must own it too, or there would
    // be no face to tap below.
    card* prize = ownPlayer()->getCardByCardID(after.cards.back());
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(ownPlayer()->ownedCards.cards.size(), before.cards.size() + 1);

    player.tap(prize->faceSprite);
    player.expectScreen<CardDetail>().removeFromParent();
    leaveResult(player);
    player.expectScreen<LevelUp>();
    // The first tap brings up the text about what the new level offers, and only the second one
    // closes the layer.
    player.tap(winSize().centre());
    player.expectText(text(32000));
    player.wait(0.6f);
    player.screenshot("level-up");
    EXPECT_TRUE(game().matchUnlockPending);
    player.tap(winSize().centre());
    player.expectGone(nodeOf<LevelUp>());
    player.expectScreen<UIDNF>();
    // Speed and round belong to the battle and must be back at their starting values once it is
    // left.
    EXPECT_EQ(director().timeScale(), 1);
    EXPECT_EQ(game().getRound(), 1);
}

TEST_F(BattleJourney, ADefeatGivesAdviceAndFourTipsWhoseButtonsLeadOn) {
    player.device.screen = {960, 640};
    // A leader and two units are too weak for mission 24, so the fight is lost although it is
    // played through. The ASSERT guards the rest, which makes sense only after a defeat.
    fight(24, 14, [](Saved& me) { me.teams[0] = {10001, 21001, 21002}; });
    fightByDragging(player);
    ASSERT_FALSE(game().battleWon);

    // The first tap only skips the build-up, and leaves what else runs on screen alone.
    const std::string notice = "Reinforcements are on their way";
    showNotice(notice);
    player.tap(winSize().centre());
    EXPECT_FALSE(player.expectScreen<UIFightEnd>().isBuildingUp());
    player.screenshot("battle-defeat-960");
    EXPECT_FALSE(player.sees(picture("star1.png")));
    EXPECT_FALSE(GlobalData::GetMissionInfoByIds(25)->isOpen);
    // A copy is needed because _analysisGuide rewrites the text it is given, taking out the
    // picture names.
    std::string guide = game().GetXmlMissionByIds(game().currentArea, 24)->Guides;
    const auto guidePictures = UIFightEnd::_analysisGuide(guide);
    // Only the first line is looked for. Without a line break, find returns npos and substr yields
    // the whole text.
    player.expectText(guide.substr(0, guide.find('\n')));
    for (const auto& each : guidePictures)
        EXPECT_TRUE(player.sees(picture(each.path))) << each.path;
    player.expectGone(notice);

    leaveResult(player);
    auto& advice = player.expectScreen<UIFightFailed>();
    player.wait(1);
    player.screenshot("defeat-tips-960");
    // Each tip has a button that leads on, but the last.
    const bool lastTip = player.sees(support::Target(text(20309)).within(&advice));
    // The last tip has no button, so it is counted by its text: three buttons and that text make
    // 4, as do four buttons without it.
    EXPECT_EQ(picture("1c009_1.png").within(&advice).matches().size() + lastTip, 4u);
    player.tap(support::Target(text(31041)).within(&advice));
    player.expectScreen<UICardManageDisplay>();
    EXPECT_FALSE(player.sees(nodeOf<UIFightFailed>()));
}

TEST_F(BattleJourney, ThePauseDialogHoldsTheBattleAndGivingUpReportsNothing) {
    fight(13, 5);
    awaitChoice(player);
    playCard(player);
    player.tap(picture(kPause));
    player.screenshot("battle-pause");
    // Twenty seconds would be ample for the rival's turn. The round stays at 1 because the open
    // dialog holds everything.
    player.wait(20);
    EXPECT_EQ(game().getRound(), 1);
    // In round 1 the quick end is answered with a text and the battle goes on.
    player.tap(picture(kQuickEnd));
    player.expectText(text(31080));
    player.tap(picture(kResume));
    awaitChoice(player);
    // The card played in round 1 is followed by the rival's round 2, so the next choice comes in
    // round 3.
    EXPECT_EQ(game().getRound(), 3);

    player.tap(picture(kPause));
    const bool music = settings().isMusicOn;
    player.tap(text(31085));
    EXPECT_NE(settings().isMusicOn, music);
    player.tap(picture(kGiveUp));
    player.expectScreen<UIDNF>();
    // The extra second gives the defeat tips time to appear if they were wrongly triggered.
    player.wait(1);
    EXPECT_FALSE(player.sees(nodeOf<UIFightFailed>()));
    EXPECT_NE(game().currentMusic, eMusic::Battle);
    // The server still holds mission 13 as running, which shows that no result was sent.
    EXPECT_EQ(server.player(kName).campaign.runningMission, 13);

    // Nothing of the battle that was left lingers in the next.
    startMission(player, "The Salt Road");
    // The loop ends when there is no further choice to wait for or when round 10 is reached,
    // whichever comes first.
    while (awaitChoice(player) && game().getRound() < 10)
        playCard(player);
    // A battle still open at this point is closed with the quick end, which is available by now,
    // so both ways lead to the result screen.
    if (!findScreen<UIFightEnd>()) {
        player.screenshot("battle-desert");
        player.tap(picture(kPause));
        player.tap(picture(kQuickEnd));
    }
    player.expectScreen<UIFightEnd>(3);
}

TEST_F(BattleJourney, SpeedAndPanelPlaceAreKeptAndAutomaticPlayTakesOneCardAtATime) {
    fight(2, 5);
    awaitChoice(player);
    EXPECT_FALSE(player.sees(picture(kPause)));
    player.tap(picture(kSpeed));
    // Compare the 1.8 that a beginner is held to below.
    EXPECT_FLOAT_EQ(director().timeScale(), 2.5f);
    player.dragBy(hud().YellowBox().centre(), {-200, 100});
    const Point place = hud().chooseBackground->position();
    EXPECT_NEAR(place.y, 220, 5);
    player.expectGone(text(20207));
    // The picture may occur more than once, so the one nearest to this corner is pressed. The tip
    // shows only while the finger stays down.
    player.press(picture("1c016_4.png").nearest(Point{winSize().width, 0}));
    player.expectText("Your deck: 8");
    player.screenshot("battle-deck-tip");
    player.release();

    // Automatic play is switched on, off and on again within one choice. Each switching on could
    // play a card, but only one may reach the field.
    player.tap(picture(kAutoOff));
    EXPECT_FALSE(hud().chooseBackground->isVisible());
    player.tap(picture(kAutoOn));
    player.tap(picture(kAutoOff));
    EXPECT_EQ(cardsPlayed(), 1);
    // Automatic play is left on, so the battle reaches its result without further taps.
    leaveResult(player);

    startMission(player, "Orchard Skirmish");
    awaitChoice(player);
    EXPECT_FLOAT_EQ(director().timeScale(), 2.5f);
    EXPECT_EQ(hud().chooseBackground->position(), place);
    // Speed and panel place carry over to the next battle, automatic play does not.
    EXPECT_FALSE(hud().autoFight);
}

TEST_F(BattleJourney, SpeedAndAutomaticPlayAreLockedForBeginners) {
    // The same mission as in the test above, but at level 1, where both buttons answer with a text
    // and change nothing.
    fight(2, 1);
    awaitChoice(player);
    player.tap(picture(kSpeed));
    player.expectText(text(20089));
    EXPECT_FLOAT_EQ(director().timeScale(), 1.8f);
    player.tap(picture(kAutoOff));
    player.expectText(text(20090));
    player.wait(1);
    player.screenshot("battle-auto-locked");
    EXPECT_FALSE(hud().autoFight);
    EXPECT_EQ(cardsPlayed(), 0);
}

TEST_F(BattleJourney, ARefusedWinIsReportedAgainAsADefeat) {
    fight(2, 1);
    awaitChoice(player);
    // The server no longer knows of a running mission, so it refuses the win that the next call
    // brings about.
    server.editPlayer(kName, [](Saved& me) { me.campaign.runningMission = 0; });
    hud().secondSkill();
    player.expectScreen<CMessageBox>();
    EXPECT_FALSE(player.sees(nodeOf<UIWaitingWindow>()));
    // Confirming the message must still lead to a result screen, and from there back to the
    // mission list.
    player.tap(text(Text::Ok));
    player.expect(picture("4a008_2.png"));
    leaveResult(player);
    player.expectScreen<UIDNF>();
}

TEST_F(BattleJourney, AResultRefusedTwiceLeavesTheBattle) {
    fight(2, 1);
    awaitChoice(player);
    // No server takes the result of a mission that it does not know.
    game().currentMission = 9999;
    hud().secondSkill();
    for (int refusal = 0; refusal < 2; ++refusal) {
        player.expectScreen<CMessageBox>();
        // The battle screen has to stay behind the message both times. It is left only after the
        // second refusal has been confirmed.
        EXPECT_NE(findScreen<UIFight>(), nullptr);
        player.tap(text(Text::Ok));
    }
    player.expectScreen<UIDNF>();
    EXPECT_FALSE(player.sees(nodeOf<UIWaitingWindow>()));
}

TEST_F(BattleJourney, AMatchCannotBeSkippedAndAsksBeforeItIsGivenUp) {
    signIn([](Saved& me) { me.level = 10; });
    // The opponent's name has to be set before the battle is prepared, as it tells the two sides
    // apart.
    he = kComputerSide;
    // The last argument makes the player move second, so the battle waits for a round from the
    // opponent.
    ownPlayer()->PrepareToPVP(0, {"10002", "21001"}, false);
    player.expectScreen<PKTurnLayer>();
    player.wait(1);
    player.screenshot("battle-second-mover");
    player.tap(winSize().centre());
    // Plays the opponent's part: its first round, with one new card, is handed in directly instead
    // of coming over the network.
    findScreen<UIFight>()->ReadPVPInfo({{"attackName", he}, {"roundNum", "1"}, {"newCardID", "21001"}});
    awaitChoice(player);
    // The made-up round carries none of the numbers that its turn draws, and the battle says so.
    for (const std::string& error : sandbox.takeErrors())
        EXPECT_NE(error.find("recorded"), std::string::npos) << error;
    // In real seconds, although a match runs fast.
    player.wait(3);
    // Three seconds of the choice time are gone, from 30 down to 27.
    EXPECT_TRUE(player.sees(support::Target("27")));
    player.screenshot("battle-choice-time");

    player.tap(picture(kPause));
    player.tap(picture(kQuickEnd));
    player.expectText(text(31086));
    // In a match the quick end brings only a passing notice, which must vanish without a tap.
    player.expectGone(text(31086));
    player.tap(picture(kGiveUp));
    player.wait(1);
    player.screenshot("battle-give-up");
    player.tap(text(Text::Cancel));
    player.expectScreen<UIFightOption>();
    // Cancelling the question returns to the pause dialog with the battle still open.
    EXPECT_FALSE(findScreen<UIFight>()->ended);
}

TEST_F(BattleJourney, ARechargeTipLinksTheCardThatItPromises) {
    signIn();
    // The promised card is looked up in the reward table, so the test follows the game data if the
    // prize changes.
    for (const char* reward : {"recharge1", "recharge2888"}) {
        const int cardId = game().gainTable.find(reward)->CardID;
        const support::Target link("[" + game().GetCardInfoByID(cardId)->Name + "]");
        // The tips are drawn by chance.
        Node* tips = nullptr;
        // New sets of tips are drawn until one shows the link, at most 200 times. The former set
        // is removed first, so that only one is on screen.
        for (int attempt = 0; attempt < 200 && !player.sees(link); ++attempt) {
            if (tips)
                tips->removeFromParent();
            tips = runningScene().add(UIFightFailed::create(), {.z = ZOrder::UpperDialog});
            player.wait(0.5f);
        }
        player.screenshot(std::string("defeat-tip-") + reward);
        player.tap(link);
        auto& detail = player.expectScreen<CardDetail>();
        EXPECT_EQ(detail.shownCard()->cardId, cardId);
        detail.removeFromParent();

        // A tap at the edge closes the tips, so the next reward does not start with the old set
        // still showing.
        player.tap(Point{20, 320});
        player.expectGone(nodeOf<UIFightFailed>());
    }
}

TEST_F(BattleJourney, APracticeBattleOpensWithTheTurnBannerAndABriefing) {
    signIn();
    const XmlTeaching& opponent = game().teachingTable.records().front();
    he = kComputerSide;
    // The leader's number is put in front of the record's card list and the whole is split at the
    // commas, which gives a team with the leader first.
    ownPlayer()->PrepareToPK(0, GlobalData::splite(std::to_string(opponent.Commander) + "," + opponent.Card, ","));
    game().battleKind = BattleKind::PlatformChallenge;
    player.expectScreen<PKTurnLayer>();
    player.wait(1);
    player.screenshot("battle-turn-banner");
    player.expectScreen<TeachingLayer>();
    player.screenshot("battle-briefing");
    player.tap(winSize().centre());
    finishQuickly(player);
    leaveResult(player);
}

TEST_F(BattleJourney, EveryChapterHasItsOwnBattlefield) {
    signIn([](Saved& me) { support::giveStrongTeam(me); });
    he = kComputerSide;
    for (const XmlMissionAreaData& area : game().missionAreaTable) {
        const auto& missions = *game().missionTable.find(area.GrowId);
        game().currentArea = area.GrowId;
        ownPlayer()->PrepareToFight(missions.at(2).ID, 0, missions);
        // Two turns put some cards on the field for the picture. A battle that ends sooner stops
        // the loop.
        for (int turn = 0; turn < 2 && awaitChoice(player); ++turn)
            playCard(player);
        player.wait(1.5f);
        player.screenshot(format("battlefield-%d", area.GrowId));
        // Marking the battle as won and given up lets it be closed on the spot, so the next
        // chapter can start without playing this one out.
        game().battleWon = findScreen<UIFight>()->gaveUp = true;
        findScreen<UIFight>()->afterGameOver();
    }
}

TEST_F(BattleJourney, TheResultShowsTheLinesOfItsKindOfBattle) {
    signIn();
    ownPlayer()->rankLevel = 1;
    ownPlayer()->winStreak = 4;
    // Each case names the text that its result must show. The arena rows carry -1 for stars, which
    // are a matter of the campaign.
    const struct {
        const char* name;
        BattleKind kind;
        bool won;
        BattleRewards rewards;
        int line;
    } cases[]{
        {"arena-won", BattleKind::Arena, true, {.exp = 5, .money = 300, .honour = 12, .stars = -1}, 30078},
        {"arena-lost", BattleKind::Arena, false, {.money = -1, .stars = -1}, 30079},
        {"two-stars",
         BattleKind::Campaign,
         true,
         {.exp = 10, .money = 600, .stars = 2, .cards = {"99999"}, .fragmentCards = {"21021$3", "2"}},
         31111},
    };
    game().currentMission = 1;
    const std::size_t owned = ownPlayer()->ownedCards.cards.size();
    for (const auto& each : cases) {
        // show() receives only the rewards. Kind and outcome reach it through game(), so they must
        // be set first.
        game().battleKind = each.kind;
        game().battleWon = each.won;
        UIFightEnd::show(each.rewards);
        awaitResult(player);
        player.expectText(text(each.line));
        player.screenshot(std::string("result-") + each.name);
        // Without closing it, the next round of the loop would find the former result.
        closeScreen<UIFightEnd>();
    }
    // Showing a result with the card 99999 and a fragment must not change the collection.
    EXPECT_EQ(ownPlayer()->ownedCards.cards.size(), owned);
}

// Each closed [name] turns into four spaces and each <br> into two line breaks, while stray
// brackets stay. A place is 7 plus the width to its left, with 10 for a letter, 5 for a space and
// 20 for a Chinese character: "ab[x]" gives 27, and in "[ab][c]" the second picture stands at 7 +
// 4 * 5 = 27. Height starts at -12, and two line breaks take 57 off it, giving -69.
TEST(ResultAdvice, PicturesStandWhereTheirNamesStood) {
    const struct {
        std::string markup;
        std::string plain;
        std::vector<Point> places;
    } cases[]{
        {"ab[x]cd", "ab    cd", {{27, -12}}},
        {"a<br>b[y]", "a\n\nb    ", {{17, -69}}},
        {"[ab][c]", "        ", {{7, -12}, {27, -12}}},
        {"\u4e2d[x]", "\u4e2d    ", {{27, -12}}},
        {"a]b[c", "a]b[c", {}},
    };
    for (const auto& each : cases) {
        // The function changes its argument, so it works on a copy and the table keeps the markup
        // for the failure message.
        std::string advice = each.markup;
        std::vector<Point> places;
        for (const auto& icon : UIFightEnd::_analysisGuide(advice))
            places.push_back(icon.pos);
        EXPECT_EQ(advice, each.plain);
        EXPECT_EQ(places, each.places) << each.markup;
    }
}

TEST(DefeatTips, AreFourThatThePlayerCanFollow) {
    using Tip = UIFightFailed::Tip;
    // The tips are drawn by chance, hence many draws. Levels run from 10 to 16 and the sale
    // alternates, so all 14 combinations recur every 14 draws.
    for (int draw = 0; draw < 200; ++draw) {
        const int level = 10 + draw % 7;
        const bool cardsOnSale = draw % 2 == 0;
        const auto tips = UIFightFailed::createHelpInfo(level, cardsOnSale);
        const auto has = [&tips](Tip tip) { return std::ranges::count(tips, tip) == 1; };
        // A set drops duplicates, so a size of 4 means four different tips.
        ASSERT_EQ(std::set(tips.begin(), tips.end()).size(), 4u);
        EXPECT_TRUE(has(Tip::Team));
        // Each "or" ties a rule to a condition: below level 15 Upgrade must be there, while from
        // 15 on nothing is demanded. ActionBattles needs level 12, and CardShop needs cards on
        // sale.
        EXPECT_TRUE(level >= 15 || has(Tip::Upgrade));
        EXPECT_TRUE(level >= 12 || !has(Tip::ActionBattles));
        EXPECT_TRUE(cardsOnSale || !has(Tip::CardShop));
        EXPECT_FALSE(has(Tip::FirstRecharge) && has(Tip::BigRecharge));
    }
}

}  // namespace
}  // namespace kvor

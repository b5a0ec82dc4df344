/*
 * Plays the arena as a player would against a local test server: searches, fights, reports and
 * revenge, paid protection, refusals, rules, ranking and time texts. Several tests begin with
 * enter(), which seeds the account through contender(), signs in and opens the arena. From there
 * they tap pictures and texts, then compare the screen, the client's ownPlayer() and the server's
 * stored player. A seed is applied at sign-in, while server.editPlayer changes the server's record
 * later, which is how some tests provoke a refusal. Long waits are skipped with moveClock.
 */
#include "battle/UIFight.h"
#include "battle/result/UIFightEnd.h"
#include "battle/result/UIFightFailed.h"
#include "collection/team/UICardManage.h"
#include "core/player/UserInfo.h"
#include "core/text/Duration.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UITips.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/social/UIRankingList.h"
#include "home/tutorial/BeginnersGuide.h"
#include "modes/arena/ArenaCommon.h"
#include "modes/arena/UIDonotPK.h"
#include "modes/arena/UIInstruction.h"
#include "modes/arena/UIPK.h"
#include "modes/arena/UISearchLayer.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace kvor {
namespace {

using namespace support;

const Target kSearch = picture("1h010.png");
const Target kProtect = picture("1h009.png");
const Target kReportsTab = picture("1h003_1.png");
const Target kRevenge = picture("1h007.png");
const Target kBack = picture("6b003_1.png");

// The amounts are the base of sums checked further down: 40 glory becomes 60 after a win and 32
// after giving up, and 1000 gold becomes 800 once a protection for 200 is bought.
void contender(localserver::Player& me) {
    me.level = 10;
    me.gold = 1000;
    me.money = 500;
    me.arena.glory = 40;
    giveStrongTeam(me);
}

class Arena : public Journey {
protected:
    // The common seed runs before the test's own, so a test can override any value of it. The
    // default argument is empty and must not be called, hence the check.
    void enter(const Seed& more = {}) {
        signIn([&](localserver::Player& me) {
            contender(me);
            if (more)
                more(me);
        });
        goTo(player, BarButton::Arena);
        player.expectScreen<UIPK>();
    }

    // Another account opens a fight against the player and then reports its outcome, so no battle
    // is played. If the opening is refused, ASSERT_EQ leaves only this helper and the calling test
    // runs on without a report.
    void attackedBy(WireClient& attacker, bool attackerWins) {
        const auto id = server.player(kName).id;
        ASSERT_EQ(attacker.ask("n:newTournament,otherID:" + std::to_string(id)).text("result"), "0");
        attacker.ask(format("n:tournamentResult,defenseID:%d,fightResult:%d", static_cast<int>(id), attackerWins));
    }

    // Returns a copy, so a later change on the server shows only after another call.
    localserver::Arena stored() { return server.player(kName).arena; }
};

TEST_F(Arena, ANewcomerIsGuidedToASearchAndWinsGloryAndARank) {
    // Clearing this one bit marks the arena hint as not yet seen and leaves the other guide marks
    // alone.
    enter([](localserver::Player& me) { me.guideMark &= ~(1 << GuideStep::ArenaHint); });
    player.wait(2);
    player.screenshot("arena-hint");
    player.tap(kSearch);
    player.wait(1.1f);
    player.screenshot("arena-search");
    player.tap(picture("1a026_1a.png"));
    // The first search is called off before it finds an opponent. The pause that follows gives a
    // late fight the time to appear, and the 10 points prove that a cancelled search costs
    // nothing.
    EXPECT_FALSE(findScreen<UISearchLayer>());
    player.wait(5);
    EXPECT_EQ(stored().points, 10);

    player.tap(kSearch);
    player.wait(3.1f);
    player.screenshot("arena-found");
    player.expectScreen<UIFight>();
    finishQuickly(player);
    awaitResult(player);
    player.screenshot("arena-victory");
    // The win adds 20 to the 40 glory of the seed.
    EXPECT_EQ(ownPlayer()->glory, 60);
    EXPECT_EQ(ownPlayer()->rankName, "Corporal");
    EXPECT_EQ(ownPlayer()->getMoney(), server.player(kName).money);
    EXPECT_EQ(ownPlayer()->getEnergy(), server.player(kName).energy);

    leaveResult(player);
    player.expectText("PK points 9/10");
    player.expectText("Glory: 60");
    player.screenshot("arena");
    // One full interval gives back the one point that the fight used, from 9 to 10.
    player.moveClock(static_cast<double>(ownPlayer()->pkPointInterval));
    player.expectText("PK points 10/10");
    player.expectText(text(32017));
}

TEST_F(Arena, TheDefenderReadsTheReportsAndTakesRevenge) {
    signIn(contender);
    // Bob loses and Ann, ten minutes later, wins. That gives two unread reports with different
    // ages, of which only Ann's is a defeat that can be avenged.
    attackedBy(*signInOther("Bob", contender), false);
    player.moveClock(10 * kMinute);
    attackedBy(*signInOther("Ann", contender), true);
    server.editPlayer(kName, [](localserver::Player& me) { me.arena.protectedUntil = now() + kHour; });

    goTo(player, BarButton::Arena);
    player.expectText(text(20221));
    // A bare "2" could stand anywhere on the screen, so it is looked for only inside the badge
    // nearest to the reports tab.
    player.expect(Target("2").within(picture("1a007_1.png").nearest(kReportsTab).matches().at(0).node));
    player.screenshot("arena-new-reports");
    player.tap(kReportsTab);
    player.wait(1);
    player.screenshot("arena-reports");
    player.expectText("10 minutes ago");
    // The later report has the greater y, and the single revenge button belongs to the attack that
    // was lost.
    EXPECT_GT(Target("Ann").spot()->y, Target("Bob").spot()->y);
    EXPECT_EQ(kRevenge.matches().size(), 1U);

    // Revenge asks first while the own protection runs; cancelling asks nothing of the server.
    player.tap(kRevenge);
    player.expectText(text(20235));
    player.tap(text(Text::Cancel));
    player.expectGone(text(20235));
    EXPECT_FALSE(findScreen<UIFight>());
    EXPECT_EQ(server.player(kName).arena.points, 10);

    player.tap(kRevenge);
    player.tap(text(31042));
    player.expectScreen<UIFight>();
    EXPECT_EQ(he, "Ann");
    // Starting the revenge gives up the protection that had an hour left.
    EXPECT_EQ(server.player(kName).arena.protectedUntil, 0);
    decideBattle(player, true);
    // The newest report comes first in Ann's list and is written from her side, so the player's
    // victory reads as not won.
    EXPECT_FALSE(server.player("Ann").arena.reports.front().won);
    EXPECT_EQ(ownPlayer()->glory, stored().glory);
}

TEST_F(Arena, ProtectionHoldsAttackersOffUntilThePlayerAttacksAndGivesUp) {
    enter();
    player.tap(kProtect);
    player.screenshot("arena-protection");
    player.tap("200");
    player.expectText("8 hours");
    player.wait(1);
    player.screenshot("arena-protection-offer");
    player.tap(text(Text::Ok));
    // The last digit is left open, so the countdown may have run for up to ten seconds when it is
    // read.
    player.expectText("07:59:5");
    EXPECT_EQ(ownPlayer()->getGold(), 800);
    player.tap(kProtect);
    player.expectText(text(20233));
    player.wait(0.5f);
    player.screenshot("arena-protected");
    const auto id = std::to_string(server.player(kName).id);
    // While the protection runs, the server must turn down an attack, which any result other than
    // "0" shows.
    EXPECT_NE(signInOther("Ann", contender)->ask("n:newTournament,otherID:" + id).text("result"), "0");

    player.tap(kSearch);
    player.tap(text(31042));
    player.expectScreen<UIFight>();
    awaitChoice(player);
    player.tap(picture("1c004_6a.png"));
    player.tap(picture("1c006_11a.png"));
    player.tap(text(Text::Ok));
    leaveResult(player);
    // Giving up counts as a defeat and costs 8 of the 40 glory.
    EXPECT_EQ(ownPlayer()->glory, 32);

    player.expectScreen<UIFightFailed>();
    player.tap(Point{20, 20});
    // This text greeted the player after attacks by others; the player's own lost battle must not
    // bring it up.
    player.expectGone(text(20221));
    player.tap(kProtect);
    player.expectScreen<UIDonotPK>();
}

TEST_F(Arena, ARefusedResultLeavesTheBattleForTheArena) {
    enter();
    player.tap(kSearch);
    awaitChoice(player);
    // The server forgets the fight while the client still plays it, so the result sent on giving
    // up matches nothing and is refused.
    server.editPlayer(kName, [](localserver::Player& me) { me.arena.runningAgainst = 0; });
    player.tap(picture("1c004_6a.png"));
    player.tap(picture("1c006_11a.png"));
    player.tap(text(Text::Ok));

    player.expectScreen<CMessageBox>();
    EXPECT_FALSE(findScreen(ScreenKey::Spinner));
    player.tap(text(Text::Ok));
    player.expectScreen<UIPK>();
    EXPECT_FALSE(findScreen<UIFight>());
}

TEST_F(Arena, ARefusedSearchOrRankingFreesTheScreen) {
    enter();
    // The energy is taken away after sign-in, so the client still sends the search and learns from
    // the refusal that none is left.
    server.editPlayer(kName, [](localserver::Player& me) { me.energy = 0; });
    player.tap(kSearch);
    player.expectText(text(Text::NoEnergyTitle));
    EXPECT_FALSE(findScreen<UISearchLayer>());
    EXPECT_EQ(ownPlayer()->getEnergy(), 0);
    player.tap(text(Text::Cancel));

    // Holding the real answer back keeps the waiting window up long enough to be seen. The pushed
    // answer with an error code then has to remove it.
    server.withholdReply("rankOK");
    player.tap(text(20211));
    player.expectScreen<UIWaitingWindow>();
    server.push(kName, "n:rankOK,result:30007");
    player.expectScreen<CMessageBox>();
    EXPECT_FALSE(findScreen(ScreenKey::Spinner));
}

TEST_F(Arena, BuyingPointsResumesTheSearchAndATeamWithoutUnitsLeadsToTheCardsAndBack) {
    // Cutting the team to one entry leaves just its leader, which stands first in the list.
    enter([](localserver::Player& me) { me.teams[0].resize(1); });
    // Only the client's count is emptied. The first Ok buys points and the search goes on by
    // itself, until the missing units stop it.
    ownPlayer()->pkPoints = 0;
    player.tap(kSearch);
    player.wait(1);
    player.screenshot("arena-no-points");
    player.tap(text(Text::Ok));
    player.expectText(text(31005));
    player.tap(text(Text::Ok));
    player.expectScreen<UICardManage>();
    player.tap(kBack);
    player.expectScreen<UIPK>();
}

TEST_F(Arena, TheTipTheRulesAndTheRankingOnANarrowScreen) {
    // The size is set before signing in, so the screens are laid out for it from the start.
    player.device.screen = {960, 640};
    enter();
    // The tip lives only as long as the finger is down, so this needs press and release instead of
    // a tap.
    player.press(Point{483, 520});
    player.expectScreen<UITips>();
    player.screenshot("arena-tip-960");
    player.release();
    player.expectGone(nodeOf<UITips>());

    player.tap(text(20212));
    player.wait(0.8f);
    player.screenshot("arena-rules-960");
    player.dragBy(Point{480, 200}, {0, 330});
    player.expectText("Marshal");
    player.tap(Point{480, 80});
    player.expectGone(nodeOf<UIInstruction>());

    player.tap(kReportsTab);
    player.expectText(text(20241));
    player.tap(text(20211));
    player.expectScreen<UIRankingList>();
    player.tap(kBack);
    player.expectText("Firebrand");
    player.tap(kBack);
    EXPECT_EQ(currentPage(), eUIController::Home);
}

TEST_F(Arena, TimesAreRoundedDown) {
    signIn();
    // A time in the future counts as just now, as does anything up to 119 seconds. 12000 seconds
    // are 3.33 hours and give 3 h.
    const std::pair<std::time_t, const char*> ages[]{
        {-5, "Just now"},           {119, "Just now"},  {30 * kMinute, "30 minutes ago"},
        {1860, "Half an hour ago"}, {12000, "3 h ago"}, {10 * kDay + 5, "10 d ago"}};
    for (const auto& [seconds, expected] : ages)
        EXPECT_EQ(ageText(seconds), expected);

    const std::time_t today = now();
    std::tm settlement{};
    localtime_r(&today, &settlement);
    settlement.tm_hour = 18;
    settlement.tm_min = settlement.tm_sec = 0;
    // 21540 seconds are 5 h 59 min and give 5 h, while 20 seconds are raised to 1 min. A minute
    // past 18:00 the next day's settlement counts, 23 h 59 min away.
    const std::pair<std::time_t, const char*> waits[]{
        {21540, "5 h"}, {3540, "59 min"}, {20, "1 min"}, {-60, "23 h"}};
    for (const auto& [before, expected] : waits) {
        // moveClock takes a difference, so now() is read afresh each time and earlier moves do not
        // add up.
        player.moveClock(static_cast<double>(std::mktime(&settlement) - before - now()));
        EXPECT_EQ(timeToSettlement(), expected);
    }
}

}  // namespace
}  // namespace kvor

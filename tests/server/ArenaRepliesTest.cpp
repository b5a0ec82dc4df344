/*
 * Feeds arena replies to the service as text and checks what they leave in the player's record, on
 * the screens and in the calls to the Java side. The fixture signs in a player and marks the arena
 * hint as seen; two of the tests then open the arena with a tournament reply before going on.
 */
#include "battle/result/UIFightEnd.h"
#include "core/player/UserInfo.h"
#include "core/text/Duration.h"
#include "home/tutorial/BeginnersGuide.h"
#include "modes/arena/UIPK.h"
#include "tests/support/ServiceFixture.h"

namespace support {
namespace {

using namespace kvor;

class ArenaReplies : public ServiceFixture {
protected:
    ArenaReplies() {
        game().isLoggedIn = true;
        game().userName = me;
        game().guideMark |= 1 << GuideStep::ArenaHint;
    }

    static void receive(const std::string& reply) { service().callBack(reply); }

    void openArena(const std::string& more = "") {
        receive("n:tournamentInfoOK,result:0,tournamentNum:3,deltaSec:120,CD:1800" + more);
        advance(0.1f);
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(UIPK::find());
    }

    UserInfo& own = signIn();
};

// The opponent is whichever name is not the reader's. The empty record between the semicolons is
// skipped, and Bob's shorter record gets id 0 and an empty rank. Of the users, Zed's leader is
// 10003, the first card in the 10000 range; Yan has no such card and Short too few fields, so both
// are dropped.
TEST_F(ArenaReplies, ReportsAreReadFromTheReadersSideAndOnlyOpponentsWithALeaderAreKept) {
    openArena(
        ",message:1000|Tester|Ann|1|12|0|old|77|10004|3;;2000|Bob|Tester|0|5|0|new,"
        "users:5|Zed|1|0|0|0|20001$10003$10004|9;6|Yan|1|0|0|0|20001;7|Short|1");

    ASSERT_EQ(own.reports.size(), 2U);
    const TReportInfo& won = own.reports[0];
    EXPECT_EQ(std::tuple(won.opponentName, won.isNew, won.won, won.gloryChange, won.time),
              std::tuple("Ann", false, true, 12, std::time_t{1000}));
    EXPECT_EQ(std::tuple(won.opponentId, won.portraitCardId, won.rankLevel), std::tuple(77, 10004, "3"));
    const TReportInfo& lost = own.reports[1];
    EXPECT_EQ(std::tuple(lost.opponentName, lost.isNew, lost.won, lost.opponentId, lost.rankLevel),
              std::tuple("Bob", true, false, 0, ""));

    ASSERT_EQ(own.enemies.size(), 1U);
    EXPECT_EQ(std::tuple(own.enemies[0].userId, own.enemies[0].name, own.enemies[0].leaderCardId),
              std::tuple(5, "Zed", 10003));
    EXPECT_EQ(own.nextPkPointTime, now() + 120);
    EXPECT_EQ(own.pkPoints, 3);
}

TEST_F(ArenaReplies, ProtectionEndsWhenTheServerReportsNone) {
    openArena();
    // The server sends a moment on its own clock, so the offset is added to the local time.
    const auto inTwoHours = std::to_string(now() + kServerClockOffset + 2 * kHour);
    receive("n:getAvoidWarTimeOK,result:0,AvoidWarTime:" + inTwoHours);
    // The wait is longer than a second, which gives the display time to follow.
    advance(1.1f);
    EXPECT_TRUE(own.avoidWarActive);
    EXPECT_TRUE(Target(text(20221)).spot());

    receive("n:getAvoidWarTimeOK,result:0,AvoidWarTime:0");
    advance(1.1f);
    EXPECT_FALSE(own.avoidWarActive);
    EXPECT_FALSE(Target(text(20221)).spot());
}

// Glory starts at 5 and moves by 12, to 17 or to -7, so it may fall below zero. The reward is the
// difference between the totals, 650 - 500 = 150. None is reported when the total stays the same,
// when it was 0 before, or when the reply has no money.
TEST_F(ArenaReplies, AResultMovesGloryEitherWayAndReportsOnlyMoneyThatChanged) {
    struct Case {
        bool won;
        int moneyBefore;
        std::string money;
        int gloryAfter;
        int moneyAfter;
        std::vector<JavaArguments> rewards;
    };
    const Case cases[]{
        {true, 500, ",money:650", 17, 650, {{150.0, std::string("比武结束奖励金币")}}},
        {false, 500, ",money:500", -7, 500, {}},
        {true, 0, ",money:650", 17, 650, {}},
        {true, 500, "", 17, 500, {}},
    };
    for (const Case& each : cases) {
        own.glory = 5;
        own.setMoney(each.moneyBefore);
        game().battleWon = each.won;
        // Calls pile up across the cases, so they are cleared before each reply.
        java.calls.clear();
        receive("n:tournamentResultOK,result:0,attackHonor:12,gainExp:20,exp:30,rankLevel:2,winS:1" + each.money);

        EXPECT_EQ(own.glory, each.gloryAfter) << each.won;
        EXPECT_EQ(own.getMoney(), each.moneyAfter) << each.moneyBefore << each.money;
        EXPECT_EQ(java.callsOf("onReward"), each.rewards) << each.moneyBefore << each.money;
        // The exp key is the new total; gainExp is not added to it.
        EXPECT_EQ(std::tuple(own.exp, own.winStreak), std::tuple(30, 1));
        EXPECT_TRUE(findScreen<UIFightEnd>());
        // Without this, the next case would find the result screen of the one before.
        closeScreensExcept({});
    }
}

}  // namespace
}  // namespace support

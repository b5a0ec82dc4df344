/*
 * Plays the reward screens against a seeded player on the local server: tasks, gains and
 * achievements, login gifts, the roll call and mail. A typical test signs in with a seed, claims
 * through the interface, and then compares the client's purse and cards with what the server has
 * stored, also after a second login. Tests that care about layout run at two screen widths and
 * take shots. Cases that play cannot easily reach are made by editing the stored player after the
 * client has loaded it, or by handing a raw reply to service().callBack.
 */
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "collection/market/UIMarketPay.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CCard.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/RemindSprite.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/UIHomePage.h"
#include "home/rewards/DailyAttendance.h"
#include "home/rewards/DailyLogin.h"
#include "home/rewards/UIHomePageAward.h"
#include "home/social/Mail.h"
#include "home/unlock/UnLockLeader.h"
#include "server/Service.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace kvor {
namespace {

using namespace support;
using localserver::Deed;
using localserver::kDay;
using localserver::kHour;

constexpr int kGiftCard = 10003;
constexpr int kMonthCard = 10013;
// Popups leave the bottom left corner free, so a tap here falls beside them and closes them.
constexpr Point kBesidePopup{20, 30};

const Target kTasksTab = picture("1f007_1.png");
const Target kGainsTab = picture("1f001_1.png");
const Target kAchievementsTab = picture("1f002_1.png");
const Target kBack = picture("6b003_1.png");

class Rewards : public Journey {
protected:
    // The 50 wins complete the achievement levels for 10 and for 50 battles but not the one for
    // 200. The purse of 1000 gold and 50000 money is the base for the sums that tests pass to
    // expectPurse.
    static void deserving(localserver::Player& seeded) {
        seeded.level = 12;
        seeded.gold = 1000;
        seeded.money = 50000;
        seeded.record(Deed::MissionWon, 50);
        seeded.record(Deed::ArenaFought);
    }

    void shoot(const std::string& name) {
        player.wait(0.7f);
        // The width becomes part of the name, as in "awards-tasks-960", so that the runs at
        // different widths do not overwrite each other's shots.
        player.screenshot(format("%s-%d", name.c_str(), static_cast<int>(winSize().width)));
    }

    void openAwards() {
        player.tap(picture("1b004_1.png"));
        player.expectScreen<UIHomePageAward>();
    }

    // Waits until the notice has gone, because a notice left over from one claim would satisfy the
    // check of the next one.
    void claim(const Target& target) {
        player.tap(target);
        player.expectText("Reward claimed!");
        player.expectGone(nodeOf<CNoticeBox>());
    }

    // Dragging upwards, with a positive distance, brings the lower rows into view. The start point
    // moves with edgeOffset to stay on the list when the frame is wider.
    void scrollDown(float distance) { player.dragBy(Point{game().edgeOffset + 165, 150}, {0, distance}); }

    // For a reward that brings a card: it is answered by the reveal and not by the notice that
    // claim() waits for. The reveal has to be gone before the caller taps anything beneath it.
    void dismissReveal(const std::string& shot) {
        player.expectScreen<UnLockLeader>();
        player.wait(3);
        shoot(shot);
        player.tap(kBesidePopup);
        player.expectGone(nodeOf<UnLockLeader>());
    }

    /// On both sides, and still after a new login.
    void expectPurse(int gold, int money) {
        // The second round signs in again first, so it catches a sum that the client had only
        // added up for itself.
        for (const bool again : {false, true}) {
            if (again)
                signInAgain();
            EXPECT_EQ(std::pair(ownPlayer()->getGold(), ownPlayer()->getMoney()), std::pair(gold, money));
            const localserver::Player stored = server.player(kName);
            EXPECT_EQ(std::pair(stored.gold, stored.money), std::pair(gold, money));
        }
    }

    static int copiesOf(int cardId) {
        return static_cast<int>(std::ranges::count(ownPlayer()->ownedCards.cards, cardId, &card::cardId));
    }

    // Writes one digit per day, so that a whole month compares as one string. The roll call tests
    // show the digits at work: 0 for an earlier day already signed, 1 for one signed today, 2 for
    // the day that can be signed now and 3 for days still ahead.
    static std::string dayStates() {
        std::string states;
        for (const TDayGain& day : DailyAttendance::DailyAttendanceData)
            states += std::to_string(static_cast<int>(day.state));
        return states;
    }
};

class RewardsLooks : public Rewards, public testing::WithParamInterface<int> {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp and the test body, so the width
    // is in place before anything is launched.
    RewardsLooks() { player.device.screen = {GetParam(), 640}; }
};

INSTANTIATE_TEST_SUITE_P(Widths, RewardsLooks, testing::Values(960, 1136));

TEST_P(RewardsLooks, ATaskARewardAndAnAchievementArePaidOnce) {
    signIn(deserving);
    openAwards();
    shoot("awards-tasks");
    claim("On Campaign");
    // The 1000 seeded gold plus 10 for this task.
    player.expectText("1,010");
    EXPECT_FALSE(player.sees("On Campaign"));

    player.tap(kGainsTab);
    shoot("awards-gains");
    claim("Daily Pay");
    EXPECT_FALSE(player.sees("Daily Pay"));

    // The second level is complete too, so the row stays claimable once, and then goes down the list.
    player.tap(kAchievementsTab);
    claim("Win 10 campaign battles.");
    player.expect(picture("1f202_1.png"));
    shoot("awards-achievements");
    claim("Win 50 campaign battles.");
    // Only 50 of the 200 battles are won, so this tap must not bring a claim notice.
    player.tap("Win 200 campaign battles.");
    shoot("awards-achievement-pending");
    EXPECT_FALSE(player.sees(nodeOf<CNoticeBox>()));

    player.tap(kBack);
    player.expectScreen<UIHomePage>();
    // The four claims add up to 1080 gold and 55000 money; a reward paid twice or not at all would
    // spoil one of the sums.
    expectPurse(1000 + 10 + 20 + 50, 50000 + 3000 + 2000);
    openAwards();
    EXPECT_FALSE(player.sees("On Campaign"));
}

TEST_F(Rewards, NewsOfRewardsGlowsOnTheAwardsButtonOnceAfterTheyWereSeen) {
    signIn(deserving);
    // The awards are opened and left before the push, so the news reaches a player who has already
    // looked at them and must set awardsSeen back to false.
    openAwards();
    player.tap(kBack);
    auto& home = player.expectScreen<UIHomePage>();
    const auto glows = [&home] {
        return std::ranges::count_if(home.children(), [](const Ref<Node>& child) {
            return dynamic_cast<const RemindSprite*>(child.get()) != nullptr;
        });
    };
    // The home page may carry other reminders, so the test counts from this number and not from
    // zero.
    const auto before = glows();

    server.push(kName, "n:PushGainOK");
    player.waitUntil("the awards glow", [&] { return glows() == before + 1; });
    EXPECT_EQ(game().homeRewardParticle->parent(), &home);
    EXPECT_TRUE(game().gainsWaiting && game().achievementsWaiting);
    EXPECT_FALSE(game().awardsSeen);

    // The same news again, while the first glow is still there, must not add a second one.
    server.push(kName, "n:PushGainOK");
    player.wait(1);
    EXPECT_EQ(glows(), before + 1);
    player.screenshot("home-awards-glow");
}

TEST_F(Rewards, EveryKindOfRowReadsWellAndItsLinksLeadOn) {
    // The clock moves before the sign-in, so that the seed, which reckons the card's end from
    // now(), and the login share the same hour.
    player.moveClock(5.5 * kHour);
    signIn([](localserver::Player& seeded) {
        deserving(seeded);
        seeded.record(Deed::Recharged, 60);
        seeded.market.monthlyCardEnd = now() + 20 * kDay;
        // With 3 stored as claimed, the levels for 10, 50 and 200 battles are all taken and the
        // row shows as complete.
        seeded.claimed["Achievement1"] = 3;
    });
    openAwards();
    player.tap(kAchievementsTab);
    player.expect(picture("1f006_3.png"));
    shoot("awards-achievement-complete");
    player.tap(kGainsTab);
    // Each of these shots is followed by a scroll of 400, and the fourth, after the loop, shows
    // what lies below the third.
    for (const char* part : {"1", "2", "3"}) {
        shoot(std::string("awards-rows-") + part);
        scrollDown(400);
    }
    shoot("awards-rows-4");

    player.tap("Sky Citadel");
    player.expectScreen<CardDetail>().close();
    // Several rows carry a "Go", so the button is picked by its nearness to the title of its row.
    player.tap(Target("Go").nearest("Campaign Objective"));
    player.expectText(text(20254));
    player.tap(Target("Go").nearest("Patron of the Army"));
    player.expectScreen<UIMarketPay>();
}

TEST_F(Rewards, ARefusedClaimIsReportedAndNotTakenForASuccessLater) {
    signIn(deserving);
    openAwards();
    // Edited only after the page is open: the client still offers the rows as claimable, while the
    // server holds them as taken and refuses.
    server.editPlayer(kName, [](localserver::Player& stored) {
        stored.today.claimed = {"DailyMission", "loginGrainMoney"};
        stored.claimed["Achievement1"] = 3;
    });
    // The order follows the tabs: a refused task leads to the gains, a refused gain to the
    // achievements and a refused achievement back to the tasks. Changing the tab is the moment at
    // which a claim still remembered as pending could wrongly be announced as a success.
    const std::pair<const char*, Target> rowsAndNextTabs[]{
        {"On Campaign", kGainsTab}, {"Daily Pay", kAchievementsTab}, {"Campaigner", kTasksTab}};
    for (const auto& [row, nextTab] : rowsAndNextTabs) {
        player.tap(row);
        player.expectScreen<CMessageBox>(1);
        EXPECT_FALSE(player.sees(nodeOf<UIWaitingWindow>())) << row;
        player.tap(text(Text::Ok));
        player.tap(nextTab);
        player.wait(0.5f);
        EXPECT_FALSE(player.sees(nodeOf<CNoticeBox>())) << row;
    }

    // A refusal handed in directly, without a tap, must also be reported. It must leave the state
    // of DailyMission filled and the purse as it was seeded.
    service().callBack("n:grainOK,result:1|2");
    player.expectScreen<CMessageBox>();
    EXPECT_FALSE(game().gainStates.at("DailyMission").empty());
    expectPurse(1000, 50000);
}

TEST_F(Rewards, AnEmptyTabSaysSoAndATaskLeadsToItsScreen) {
    signIn([](localserver::Player& seeded) {
        // With these four taken, the workshop task is the one left on the tab, so "Go" below can
        // only be its button.
        seeded.today.claimed = {"DailyMission", "DailyDraw", "DailyArena", "DailyAction"};
    });
    openAwards();
    player.tap("Go");
    player.waitUntil("the workshop is open", [] { return findScreen(ScreenKey::Upgrade) != nullptr; });

    // The deed is recorded on the server alone, so reopening the awards has to fetch the new state
    // before the task can be claimed.
    server.editPlayer(kName, [](localserver::Player& stored) { stored.record(Deed::CardUpgraded); });
    goTo(player, BarButton::Home);
    openAwards();
    claim("In the Workshop");
    player.expectText("Nothing left to claim");
    shoot("awards-empty");
    // A tap where a row would otherwise stand must not send a claim, which would show the spinner.
    player.tap(Point{400, 530});
    EXPECT_FALSE(player.sees(nodeOf<UIWaitingWindow>()));
}

TEST_P(RewardsLooks, LoginGiftsArePaidOnce) {
    signIn([](localserver::Player& seeded) {
        deserving(seeded);
        seeded.deeds[Deed::LoginDay] = 2;
    });
    const int copies = copiesOf(kGiftCard);
    player.tap(picture("ui_fuli.png"));
    claim(Target("Claim").nth(0));
    // The tip stands only while the finger is down. Looking at it claims nothing, which is why the
    // gold is still 1000 at the end.
    player.press("x80");
    player.expectText("Gold x80");
    shoot("login-gifts");
    player.release();
    EXPECT_FALSE(player.sees("Gold x80"));

    player.tap(Target("Claim").nth(1));
    dismissReveal("login-gift-card");
    player.expectText("Claimed today");
    player.tap(Point{game().edgeOffset + 550, 350});
    player.expectScreen<CardDetail>().close();
    player.tap(kBesidePopup);
    player.expectGone(nodeOf<DailyLogin>());
    player.expectText("55,000");
    EXPECT_EQ(copiesOf(kGiftCard), copies + 1);
    expectPurse(1000, 55000);
    // Counted once more because expectPurse has signed in again: the card must come back from the
    // server, and only once.
    EXPECT_EQ(copiesOf(kGiftCard), copies + 1);
}

TEST_F(Rewards, AGiftJustOutOfViewIsBroughtInAndTheLastEndsTheCampaign) {
    signIn([](localserver::Player& seeded) {
        seeded.deeds[Deed::LoginDay] = 6;
        for (int day = 1; day < 5; ++day)
            seeded.claimed[format("login %d", day)] = 1;
    });
    // The list moves only for a gift that its first load has built, and skips a malformed entry.
    std::string gifts;
    for (int day = 1; day <= 7; ++day)
        gifts += format("%d$7$%d$5$0$0$0;", day == 7 ? 0 : -1, day);
    service().callBack("n:LoginGainOK,result:0,value:" + gifts + "0$7");
    // Seven full entries went in, followed by a stub of two fields, which must be dropped. The
    // test stops here if the count is wrong, since the steps below rely on the list.
    ASSERT_EQ(game().dailyLoginRewards.size(), 7u);
    player.expectScreen<DailyLogin>();
    player.wait(0.5f);
    // Day 7 is the one marked differently in this reply and lies beyond the first load, so the
    // list has to stay at its beginning.
    EXPECT_TRUE(player.sees("No. 1"));
    player.tap(kBesidePopup);
    player.expectGone(nodeOf<DailyLogin>());
    // Four gifts fit; the fifth, the first to claim, moves the list on by one.
    player.tap(picture("ui_fuli.png"));
    player.expectScreen<DailyLogin>();
    player.wait(0.5f);
    // Cells are 180 wide and the list begins 382 left of the centre. Moved on by one, it shows No.
    // 5 in the fourth place, whose middle is 3.5 cells in; on a frame 960 wide that is 480 - 382 +
    // 630 = 728.
    EXPECT_NEAR(Target("No. 5").spot().value().x, winSize().width / 2 - 382 + 3.5f * 180, 1);
    claim(Target("Claim").nth(0));

    // The last ones lie beyond the first load, so the player goes to find them.
    EXPECT_FALSE(player.sees("No. 7"));
    player.dragBy("No. 5", {-400, 0});
    claim(Target("Claim").nearest("No. 6"));
    // Days 1 to 4 were seeded as claimed and 5 and 6 have just been taken, so this is the last
    // gift and closes the campaign.
    player.tap(Target("Claim").nearest("No. 7"));
    player.expectScreen<UnLockLeader>();
    EXPECT_FALSE(game().loginGainOpen);
}

TEST_P(RewardsLooks, TheRollCallPaysOnceADay) {
    signIn([](localserver::Player& seeded) {
        deserving(seeded);
        // Six calls this month, the last of them yesterday, so today's is still open and will be
        // the seventh.
        seeded.attendance = {localserver::LocalTime(now()).month, 6, now() - kDay};
    });
    player.tap(picture("ui_qiandao.png"));
    player.expectText("Days this month: 6");
    shoot("attendance");
    // A finger that slides by 30 scrolls and must not sign the day, so the count stays at 6.
    player.dragBy("x5500", {0, 30});
    EXPECT_EQ(DailyAttendance::Num, 6);
    player.tap("x5500");
    player.expectText("You receive");
    shoot("attendance-signed");
    player.tap(text(Text::Ok));
    // A second tap on the same day only tells about the call already made; the 5500 are paid once,
    // giving 55500.
    player.tap("x5500");
    player.expectText("roll call 7 of");
    player.tap(picture("1a026_1a.png"));
    player.expectText("55,500");
    expectPurse(1000, 55500);
    // Six earlier days, then today's call as 1, then days to come. On the next day the 1 has
    // turned into 0 and the eighth day is open.
    EXPECT_EQ(dayStates().substr(0, 9), "000000133");

    player.moveClock(kDay);
    player.tap(picture("ui_qiandao.png"));
    EXPECT_EQ(dayStates().substr(0, 9), "000000023");
    player.tap(kBesidePopup);
    // This passes the end of the month, so the count begins anew: the first of 30 days is open and
    // the other 29 lie ahead.
    player.moveClock(20 * kDay);
    player.tap(picture("ui_qiandao.png"));
    player.expectText("Days this month: 0");
    EXPECT_EQ(dayStates(), '2' + std::string(29, '3'));
}

TEST_F(Rewards, TheMonthsCardIsShownAndWon) {
    signIn([](localserver::Player& seeded) {
        // With 19 calls made, today's is the twentieth. Its cell lies below the fold, hence the
        // drag further down.
        seeded.attendance = {localserver::LocalTime(now()).month, 19, now() - kDay};
    });
    const int copies = copiesOf(kMonthCard);
    player.tap(picture("ui_qiandao.png"));
    player.tap(nodeOf<CCard>());
    player.expectScreen<CardDetail>().close();
    player.dragBy(nodeOf<OneDay>().nth(12), {0, 190});
    shoot("attendance-card-day");
    player.tap(picture("nqd_04.png"));
    dismissReveal("attendance-card");
    EXPECT_EQ(copiesOf(kMonthCard), copies + 1);
}

TEST_F(Rewards, ALateRollCallReplyFindsItsCellGoneAndMalformedDaysAreSkipped) {
    signIn();
    service().callBack("n:AttendanceDataOK,result:0,month:5,num:0,time:0,xmlData:2|99999;7;9|1;3|20");
    ASSERT_EQ(dayStates(), "23");
    // Day numbers follow the place in the reply and not the number of days kept: "7" and "9|1" are
    // skipped as days 2 and 3, and "3|20" remains day 4.
    EXPECT_EQ(DailyAttendance::DailyAttendanceData.back().day, 4);

    const std::size_t cards = ownPlayer()->ownedCards.cards.size();
    // The reply is held back so that the window can be closed while the claim is still under way;
    // it is then delivered by hand, when the tapped cell no longer exists.
    server.withholdReply("AttendanceRewardOK");
    player.tap(picture("ui_qiandao.png"));
    player.tap(picture("nqd_04.png"));
    player.expectScreen<DailyAttendance>().close();
    player.wait(0.5f);
    service().callBack("n:AttendanceRewardOK,result:0,num:1,time:1715800000,card:99999,gold:7");
    EXPECT_EQ(dayStates(), "13");
    EXPECT_EQ(ownPlayer()->getGold(), 7);
    // No table knows card 99999, so it must enter neither the owned cards nor the collection,
    // while the day and the gold are still booked.
    EXPECT_EQ(ownPlayer()->ownedCards.cards.size(), cards);
    EXPECT_EQ(std::ranges::count(game().collectedCardIds, 99999), 0);
}

TEST_P(RewardsLooks, AMailIsReadCreditedOnceAndDeleted) {
    signIn([](localserver::Player& seeded) {
        deserving(seeded);
        seeded.sendMail(now() - 2 * kDay, "Reinforcements", "Take these, Commander: hold the line, come what may.",
                        {.gold = 75, .fragments = 30, .card = kGiftCard});
    });
    const int copies = copiesOf(kGiftCard);
    goTo(player, BarButton::Other);
    player.expect(picture("1a007_1.png"));
    player.tap("Mail");
    // Mail is kept for seven days and this one was sent two days ago.
    player.expectText("Days left: 5");
    // Only the first reading credits the attachments and names them; the second shows the text
    // alone.
    for (const bool first : {true, false}) {
        player.tap("Reinforcements");
        player.expectText("Take these, Commander: hold the line, come what may.");
        EXPECT_EQ(player.sees("Received: 75 Gold, 30 Fragments, Cards: Major Edda Voss"), first);
        if (first)
            shoot("mail-read");
        player.expectGone(nodeOf<CNoticeBox>());
        player.tap(kBack);
    }
    shoot("mail-list");
    EXPECT_EQ(copiesOf(kGiftCard), copies + 1);

    player.tap("Reinforcements");
    player.tap(picture("6b002_1.png"));
    // Cancelling has to leave the mail open, since the delete button is tapped again right after.
    player.tap(text(Text::Cancel));
    player.tap(picture("6b002_1.png"));
    shoot("mail-delete");
    player.tap(text(Text::Ok));
    player.expectGone("Reinforcements");
    player.tap(kBack);
    player.expect(picture("1a007_1.png"));
    EXPECT_EQ(server.player(kName).mails.size(), 1u);
    expectPurse(1075, 50000);
    EXPECT_EQ(copiesOf(kGiftCard), copies + 1);
}

TEST_F(Rewards, TheMailListKeepsAWeekOfWellFormedEntriesLastFirst) {
    signIn();
    // Times in a reply run on the server's clock, so the offset is added here.
    const auto sent = [](int daysAgo) { return std::to_string(now() + kServerClockOffset - daysAgo * kDay); };
    // Mail 1 is exactly seven days old and just stays; 2 and 3 are too old. Mail 4 has seven
    // fields and 6 has one, while accepted entries here have six or eight. Mail 5 lies a day
    // ahead, yet its days left stop at 7. The later entry comes first in the result.
    service().callBack("n:mailListOK,result:0,list:1|" + sent(7) + "|Week|5|6|1;2|" + sent(8) + "|Old|0|0|1;3|" +
                       sent(366) + "|Year|0|0|1;4|" + sent(0) + "|Seven|0|0|0|1;5|" + sent(-1) +
                       "|Ahead|0|0|9|0$99999|0;6");
    std::vector<std::string> mails;
    for (const TMailList& mail : game().mailList)
        mails.push_back(format("%d %s, %s, %d %d", mail.id, mail.date.c_str(), mail.daysLeft.c_str(),
                               mail.fragments, mail.isNew));
    EXPECT_EQ(mails,
              (std::vector<std::string>{"5 2024-05-16, Days left: 7, 9 0", "1 2024-05-08, Days left: 0, 0 1"}));

    // A card that no table knows brings nothing, though the rest of the mail does.
    const std::size_t cards = ownPlayer()->ownedCards.cards.size();
    const int fragments = ownPlayer()->getFragment();
    creditAttachments({.fragments = 4, .cards = "0$99999"});
    player.expectText("Received: 4 Fragments");
    EXPECT_EQ(ownPlayer()->ownedCards.cards.size(), cards);
    EXPECT_EQ(ownPlayer()->getFragment(), fragments + 4);
}

}  // namespace
}  // namespace kvor

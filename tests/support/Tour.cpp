/*
 * Leads a player through the game by taps, typing and drags, and calls look at each stop. A stop
 * usually has the same course: act, wait for a screen, text or picture that proves the arrival,
 * let it settle, then look. The steps build on one another, since each tap needs what the one
 * before has opened or closed. They also rely on the seeds: the level, the spare cards and the
 * mail that the visits look for are set in veteran() and veteranWithMail(). Apart from the way
 * into the tutorial, the visits expect a game that is already running.
 */
#include "tests/support/Tour.h"

#include <gtest/gtest.h>

#include "battle/result/UIFightFailed.h"
#include "collection/detail/CardDetail.h"
#include "collection/market/Choose10Combo.h"
#include "collection/market/UIMarketPay.h"
#include "collection/produce/UICardManageCompose.h"
#include "collection/produce/UICardManageSell.h"
#include "collection/produce/UICardManageUpgrade.h"
#include "collection/produce/UICopy.h"
#include "collection/team/UICardManage.h"
#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/widgets/CCard.h"
#include "engine/widgets/TableView.h"
#include "entry/SelectLeader.h"
#include "entry/UILoading.h"
#include "home/rewards/DailyAttendance.h"
#include "home/rewards/DailyLogin.h"
#include "home/rewards/UIHomePageAward.h"
#include "home/social/CAnnouncement.h"
#include "home/social/UIRankingList.h"
#include "modes/action/ActionSelect.h"
#include "modes/arena/UIPK.h"
#include "modes/league/PvpCardManage.h"
#include "modes/pvp/PVPPlatform.h"
#include "server/Service.h"
#include "tests/support/CardSight.h"
#include "tests/support/Fighting.h"
#include "tests/support/Lobby.h"
#include "tests/support/Player.h"

namespace support {
namespace {

using namespace kvor;

// These can be built before there is a scene, because a target searches only when it is used. For
// the same reason one constant serves all the screens that show the picture.
const Target kBack = picture("6b003_1.png");
const Target kClose = picture("1a026_1a.png");
// Close to the lower left corner, to dismiss popups by a tap outside them.
constexpr Point kBesidePopup{20, 30};
constexpr int kStart = 20071;
constexpr int kEnlist = 20074;
constexpr float kSettling = 0.7f;

// An expected node may be found while its screen is still moving in, so the pause comes before the
// look.
void see(Player& player, const Look& look, const std::string& name) {
    player.wait(kSettling);
    look(name);
}

}  // namespace

void veteran(localserver::Player& me) {
    me.level = 30;
    me.gold = 2000;
    me.money = 100000;
    me.fragments = 100;
    me.arena.glory = 420;
    me.league.badges = 90;
    giveStrongTeam(me);
    // The visit to the card hub drags 21004 and 21009 out of the card strip, so these two must
    // stay among the spares.
    for (const int spare : {21004, 21004, 21009, 21011, 22001, 21007, 21007, 26016})
        me.addCard(spare);
    me.cardFragments.counts = {{21009, 9}, {21011, 8}, {21013, 31}};
    me.campaign.latestMission = 24;
    // The loop ends at 23, which leaves mission 24 reached but without stars.
    for (int won = 1; won < 24; ++won)
        me.campaign.stars[won] = 3;
}

// The subject and the body are searched for word by word in visitTheOtherPage(), so both places
// have to change together.
void veteranWithMail(localserver::Player& me) {
    veteran(me);
    me.sendMail(now() - localserver::kDay, "Reinforcements", "Take these, Commander: hold the line.",
                {.gold = 75, .fragments = 30});
    me.today.missionWins[23] = 5;
}

// The logo and the loading screen give way without a tap. They are looked at directly, without the
// extra 0.7 of see(), which could outlast them.
void visitTheWayIntoTheTutorial(Player& player, const Look& look) {
    player.launch();
    player.wait(1.5f);
    look("logo");
    player.expectText(text(kStart), 30);
    see(player, look, "start");
    player.tap(text(kStart));
    player.expectScreen<SelectLeader>();
    player.tap(Point{winSize().width / 2, 100});
    player.type(kRecruit);
    // The layout keeps a margin of edgeOffset at either side, so a fixed x counts from that margin
    // and not from the window's edge.
    player.tap(Point{game().edgeOffset + 300, 340});
    see(player, look, "leader");
    player.tap(text(kEnlist));
    player.expectScreen<UILoading>();
    player.wait(0.3f);
    look("loading");
    // The tutorial is recognised by a child of the running scene with the Guide tag, so the wait
    // does not depend on any wording.
    player.waitUntil("the tutorial's first step", [] { return runningScene().childByTag(Tag::Guide) != nullptr; });
    see(player, look, "tutorial");
}

// Each popup is closed before the next button is tapped. A button beneath a popup still counts as
// in sight, so a tap that came too early would find its target and yet land on the popup;
// expectGone() guards against that. The visit ends with the recharge screen open.
void visitTheHomePageAndItsPopups(Player& player, const Look& look) {
    player.wait(1);
    see(player, look, "home");

    player.tap("Lv.30");
    player.expect(kClose);
    see(player, look, "player-information");
    player.tap(kClose);

    player.tap(picture("1b008.png"));
    player.wait(0.5f);
    player.type("Hold the line");
    see(player, look, "chat");
    // The picture next to the sending label must end within the right margin. nearest() leaves at
    // most one match, and at(0) throws if there is none, which fails the test with a clear cause.
    EXPECT_LE(picture("1c009_1.png").nearest(text(20100)).matches().at(0).area.maxX(),
              winSize().width - game().edgeOffset);
    player.tap(text(20100));
    player.expectText("Hold the line");

    player.tap(picture("ui_fuli.png"));
    player.expectScreen<DailyLogin>();
    see(player, look, "login-gifts");
    player.tap(kBesidePopup);
    player.expectGone(nodeOf<DailyLogin>());

    player.tap(picture("ui_qiandao.png"));
    player.expectScreen<DailyAttendance>();
    see(player, look, "attendance");
    player.tap(kClose);
    player.expectGone(nodeOf<DailyAttendance>());

    player.tap(picture("1b004_1.png"));
    player.expectScreen<UIHomePageAward>();
    see(player, look, "awards");
    player.tap(kBack);

    player.tap(picture("1b004_3.png"));
    player.expect(nodeOf<CCard>());
    see(player, look, "first-recharge");
    player.tap(picture("first_recharge_1.png"));
    player.expectScreen<UIMarketPay>();
    see(player, look, "recharge");
}

// Needs the seed with the mail. It ends with the card's popup still open over the handbook.
void visitTheOtherPage(Player& player, const Look& look) {
    goTo(player, BarButton::Other);
    player.expect(picture("1a007_1.png"));
    see(player, look, "other");

    player.tap(text(13009));
    see(player, look, "settings");
    player.tap(text(Text::Ok));

    player.tap(text(13008));
    player.expectScreen<UIRankingList>();
    see(player, look, "ranking");
    // The text may be in sight more than once, so the leftmost match is taken. Its right edge must
    // stay clear of the table's left edge, or the two would overlap.
    const auto ownRank =
        std::ranges::min(Target("Lieutenant").matches(), {}, [](const Seen& seen) { return seen.area.minX(); });
    EXPECT_LT(ownRank.area.maxX(), nodeOf<TableView>().matches().at(0).area.minX());
    player.tap(kBack);

    player.tap(text(13003));
    player.expectScreen<CAnnouncement>();
    see(player, look, "announcements");
    player.tap(text(30250));

    player.tap("Mail");
    player.expectText("Reinforcements");
    see(player, look, "mail");
    player.tap("Reinforcements");
    player.expectText("Take these, Commander: hold the line.");
    see(player, look, "mail-read");
    // Two steps back: one from the opened mail to the list, one from the list to the page.
    player.tap(kBack);
    player.tap(kBack);

    player.tap("Gift Code");
    see(player, look, "gift-code");
    player.tap(text(Text::Cancel));

    player.tap("Handbook");
    player.expect(nodeOf<CCard>());
    see(player, look, "handbook");
    player.tap(nodeOf<CCard>().nth(1));
    player.expectScreen<CardDetail>();
    see(player, look, "card-popup");
}

void visitTheCampaignAndTheActionBattles(Player& player, const Look& look) {
    goTo(player, BarButton::Campaign);
    player.wait(1);
    see(player, look, "campaign");
    // The same picture can stand beside several missions, so the one closest to the mission's name
    // is chosen.
    player.tap(picture("1e006_4a.png").nearest("Harbour Guns"));
    see(player, look, "sweep-choice");
    player.tap("Sweep x5");
    player.expectText("No. 5 sweep");
    player.wait(6);
    see(player, look, "sweep-result");
    player.tap(kClose);

    goTo(player, BarButton::Action);
    player.expectText("Payroll Convoy");
    player.wait(1);
    see(player, look, "actions");
    // Without nth(0) the match drawn last would be tapped; this takes the first in reading order.
    player.tap(picture("1e006_1.png").nth(0));
    player.expectScreen<ActionSelect>();
    see(player, look, "action-choice");
}

void visitTheCardHub(Player& player, const Look& look) {
    goTo(player, BarButton::Cards);
    player.expectScreen<UICardManage>();
    player.wait(1);
    see(player, look, "team");

    player.tap(picture("1d002_1.png"));
    player.expectScreen<UICardManageUpgrade>();
    // The same card may be shown elsewhere on the screen, so the search is limited to the strip.
    // findInSight() looks at once, not at the time of the drag, so it has to come after
    // expectScreen(). If it found no strip, within() would match nothing.
    player.drag(cardFace(21004).within(findInSight<CardStrip>()), Point{480 + game().edgeOffset, 560});
    see(player, look, "upgrade");

    player.tap("Sell");
    player.expectScreen<UICardManageSell>();
    player.drag(cardFace(21009).within(findInSight<CardStrip>()), Point{480 + game().edgeOffset, 560});
    see(player, look, "sale");

    player.tap("Compose");
    player.expectScreen<UICardManageCompose>();
    see(player, look, "compose");

    // The copy screen is reached by a direct call to the service, not by a tap, and expectScreen()
    // then waits for it.
    service().CopyCardTime();
    player.expectScreen<UICopy>();
    see(player, look, "copy");
}

void visitTheMarket(Player& player, const Look& look) {
    goTo(player, BarButton::Market);
    player.expect(Target("Free").nth(0));
    see(player, look, "market-draws");
    player.tap("280");
    player.expectScreen<Choose10Combo>();
    see(player, look, "market-choice");
    // The choice of ten has to go before the tabs beneath it can take a tap.
    player.tap(kBesidePopup);

    player.tap(picture("5a002_a.png"));
    see(player, look, "market-cards");
    player.tap(picture("5a003_a.png"));
    see(player, look, "market-items");
}

void visitTheArena(Player& player, const Look& look) {
    goTo(player, BarButton::Arena);
    player.expectScreen<UIPK>();
    see(player, look, "arena");
    player.tap(picture("1h009.png"));
    see(player, look, "arena-protection");
    player.tap(kBesidePopup);
    player.tap(text(20212));
    see(player, look, "arena-rules");
    player.tap(Point{game().edgeOffset + 480, 80});
    player.tap(picture("1h003_1.png"));
    see(player, look, "arena-reports");
}

void visitTheLeague(Player& player, const Look& look) {
    // Goes through the action page each time, so it works from any page that has the bottom bar.
    const auto open = [&player](const char* tab) {
        goTo(player, BarButton::Action);
        player.tap(picture(tab));
        player.wait(1);
    };
    open("1e010_league.png");
    see(player, look, "league-start");
    player.tap(text(20413));
    player.expect(nodeOf<CCard>());
    see(player, look, "league-catalogue");
    player.tap(kBack);
    player.tap(text(20414));
    see(player, look, "league-ticket");
    // The ticket changes what the league's tab leads to: the start page before, the main page
    // after. The look at the start must therefore come first, and "league-main" needs this step.
    player.tap("150 Gold");
    player.expectScreen<PvpCardManage>();
    see(player, look, "league-deck");
    open("1e010_league.png");
    see(player, look, "league-main");
    open("1e010_2b.png");
    player.expectText(text(20426));
    see(player, look, "league-shop");
}

void visitThePvpList(Player& player, const Look& look) {
    player.tap(picture("zy_dz.png"));
    player.expectScreen<PVPPlatform>();
    see(player, look, "pvp");
}

// Plays one mission twice, first to a defeat and then to a victory. The result and the tips of the
// first round must be closed before the mission can be started again. The visit ends on the result
// of the victory.
void visitABattleToDefeatAndVictory(Player& player, const Look& look) {
    startMission(player, "Port Meridian");
    // This adds to the pause in see(), so the opening is looked at 1.4 after startMission()
    // returns.
    player.wait(0.7f);
    see(player, look, "battle-opening");
    awaitChoice(player);
    see(player, look, "battle-choice");
    playCard(player);
    // The look at the fight has to come before decideBattle(), which settles the outcome.
    player.wait(3);
    see(player, look, "battle-mid-fight");
    decideBattle(player, false);
    awaitResult(player);
    see(player, look, "battle-defeat");
    leaveResult(player);
    player.expectScreen<UIFightFailed>();
    see(player, look, "battle-defeat-tips");
    player.tap(Point{20, 20});
    player.expectGone(nodeOf<UIFightFailed>());

    startMission(player, "Port Meridian");
    awaitChoice(player);
    decideBattle(player, true);
    awaitResult(player);
    see(player, look, "battle-victory");
}

}  // namespace support

#include "battle/UIFight.h"
#include "battle/result/UIFightFailed.h"
#include "collection/detail/CardDetail.h"
#include "collection/market/Choose10Combo.h"
#include "collection/market/UIMarketPay.h"
#include "collection/produce/UICardManageCompose.h"
#include "collection/produce/UICardManageSell.h"
#include "collection/produce/UICardManageUpgrade.h"
#include "collection/produce/UICopy.h"
#include "collection/team/UICardManage.h"
#include "core/SceneOrder.h"
#include "core/widgets/CCard.h"
#include "entry/SelectLeader.h"
#include "entry/UILoading.h"
#include "home/UIHomePage.h"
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
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace kvor {
namespace {

using namespace support;

const Target kBack = picture("6b003_1.png");
const Target kClose = picture("1a026_1a.png");
constexpr Point kBesidePopup{20, 30};
constexpr int kStart = 20071;
constexpr int kEnlist = 20074;

/// Every screen and its main dialogs, at the narrowest window and at the widest common one, saved as
/// screens/tour-WIDTH-NAME.png to be looked at side by side. It asserts only that each one opens.
class Tour : public Journey, public testing::WithParamInterface<int> {
protected:
    Tour() { player.device.screen = {GetParam(), 640}; }

    static void veteran(localserver::Player& me) {
        me.level = 30;
        me.gold = 2000;
        me.money = 100000;
        me.fragments = 100;
        me.arena.glory = 420;
        me.league.badges = 90;
        giveStrongTeam(me);
        for (const int spare : {21004, 21004, 21009, 21011, 22001, 21007, 21007, 26016})
            me.addCard(spare);
        me.cardFragments.counts = {{21009, 9}, {21011, 8}, {21013, 31}};
        me.campaign.latestMission = 24;
        for (int won = 1; won < 24; ++won)
            me.campaign.stars[won] = 3;
    }

    void shoot(const std::string& name) {
        player.wait(0.7f);
        player.screenshot(format("tour-%d-%s", GetParam(), name.c_str()));
    }

    void home() {
        goTo(player, BarButton::Home);
        player.expectScreen<UIHomePage>();
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, Tour, testing::Values(960, 1422));

TEST_P(Tour, ANewPlayersWayIntoTheTutorial) {
    player.launch();
    player.wait(1.5f);
    player.screenshot(format("tour-%d-logo", GetParam()));
    player.expectText(text(kStart), 30);
    shoot("start");
    player.tap(text(kStart));
    player.expectScreen<SelectLeader>();
    player.tap(Point{winSize().width / 2, 100});
    player.type("Recruit");
    player.tap(Point{game().edgeOffset + 300, 340});
    shoot("leader");
    player.tap(text(kEnlist));
    player.expectScreen<UILoading>();
    player.wait(0.3f);
    player.screenshot(format("tour-%d-loading", GetParam()));
    player.waitUntil("the tutorial's first step", [] { return runningScene().childByTag(Tag::Guide) != nullptr; });
    shoot("tutorial");
}

TEST_P(Tour, TheHomePageAndItsPopups) {
    signIn(veteran);
    player.wait(1);
    shoot("home");

    player.tap("Lv.30");
    player.expect(kClose);
    shoot("player-information");
    player.tap(kClose);

    player.tap(picture("1b008.png"));
    player.wait(0.5f);
    player.type("Hold the line");
    shoot("chat");
    EXPECT_LE(picture("1c009_1.png").nearest(text(20100)).matches().at(0).area.maxX(),
              winSize().width - game().edgeOffset);
    player.tap(text(20100));
    player.expectText("Hold the line");

    player.tap(picture("ui_fuli.png"));
    player.expectScreen<DailyLogin>();
    shoot("login-gifts");
    player.tap(kBesidePopup);
    player.expectGone(nodeOf<DailyLogin>());

    player.tap(picture("ui_qiandao.png"));
    player.expectScreen<DailyAttendance>();
    shoot("attendance");
    player.tap(kClose);
    player.expectGone(nodeOf<DailyAttendance>());

    player.tap(picture("1b004_1.png"));
    player.expectScreen<UIHomePageAward>();
    shoot("awards");
    player.tap(kBack);

    player.tap(picture("1b004_3.png"));
    player.expect(nodeOf<CCard>());
    shoot("first-recharge");
    player.tap(picture("first_recharge_1.png"));
    player.expectScreen<UIMarketPay>();
    shoot("recharge");
}

TEST_P(Tour, TheOtherPageAndWhatItLeadsTo) {
    signIn([](localserver::Player& me) {
        veteran(me);
        me.sendMail(now() - localserver::kDay, "Reinforcements", "Take these, Commander: hold the line.",
                    {.gold = 75, .fragments = 30});
    });
    goTo(player, BarButton::Other);
    player.expect(picture("1a007_1.png"));
    shoot("other");

    player.tap(text(13009));
    shoot("settings");
    player.tap(text(Text::Ok));

    player.tap(text(13008));
    player.expectScreen<UIRankingList>();
    shoot("ranking");
    const auto ownRank =
        std::ranges::min(Target("Lieutenant").matches(), {}, [](const Seen& seen) { return seen.area.minX(); });
    EXPECT_LT(ownRank.area.maxX(), nodeOf<TableView>().matches().at(0).area.minX());
    player.tap(kBack);

    player.tap(text(13003));
    player.expectScreen<CAnnouncement>();
    shoot("announcements");
    player.tap(text(30250));

    player.tap("Mail");
    player.expectText("Reinforcements");
    shoot("mail");
    player.tap("Reinforcements");
    player.expectText("Take these, Commander: hold the line.");
    shoot("mail-read");
    player.tap(kBack);
    player.tap(kBack);

    player.tap("Gift Code");
    shoot("gift-code");
    player.tap(text(Text::Cancel));

    player.tap("Handbook");
    player.expect(nodeOf<CCard>());
    shoot("handbook");
    player.tap(nodeOf<CCard>().nth(1));
    player.expectScreen<CardDetail>();
    shoot("card-popup");
}

TEST_P(Tour, TheCampaignItsSweepsAndTheActionBattles) {
    signIn([](localserver::Player& me) {
        veteran(me);
        me.today.missionWins[23] = 5;
    });
    goTo(player, BarButton::Campaign);
    player.wait(1);
    shoot("campaign");
    player.tap(picture("1e006_4a.png").nearest("Harbour Guns"));
    shoot("sweep-choice");
    player.tap("Sweep x5");
    player.expectText("No. 5 sweep");
    player.wait(6);
    shoot("sweep-result");
    player.tap(kClose);

    goTo(player, BarButton::Action);
    player.expectText("Payroll Convoy");
    player.wait(1);
    shoot("actions");
    player.tap(picture("1e006_1.png").nth(0));
    player.expectScreen<ActionSelect>();
    shoot("action-choice");
}

TEST_P(Tour, TheCardHub) {
    signIn(veteran);
    goTo(player, BarButton::Cards);
    player.expectScreen<UICardManage>();
    player.wait(1);
    shoot("team");

    player.tap(picture("1d002_1.png"));
    player.expectScreen<UICardManageUpgrade>();
    player.drag(cardFace(21004).within(findInSight<CardStrip>()), Point{480 + game().edgeOffset, 560});
    shoot("upgrade");

    player.tap("Sell");
    player.expectScreen<UICardManageSell>();
    player.drag(cardFace(21009).within(findInSight<CardStrip>()), Point{480 + game().edgeOffset, 560});
    shoot("sale");

    player.tap("Compose");
    player.expectScreen<UICardManageCompose>();
    shoot("compose");

    service().CopyCardTime();
    player.expectScreen<UICopy>();
    shoot("copy");
}

TEST_P(Tour, TheMarketsPages) {
    signIn(veteran);
    goTo(player, BarButton::Market);
    player.expect(Target("Free").nth(0));
    shoot("market-draws");
    player.tap("280");
    player.expectScreen<Choose10Combo>();
    shoot("market-choice");
    player.tap(kBesidePopup);

    player.tap(picture("5a002_a.png"));
    shoot("market-cards");
    player.tap(picture("5a003_a.png"));
    shoot("market-items");
}

TEST_P(Tour, TheArenaItsReportsAndRules) {
    signIn(veteran);
    goTo(player, BarButton::Arena);
    player.expectScreen<UIPK>();
    shoot("arena");
    player.tap(picture("1h009.png"));
    shoot("arena-protection");
    player.tap(kBesidePopup);
    player.tap(text(20212));
    shoot("arena-rules");
    player.tap(Point{game().edgeOffset + 480, 80});
    player.tap(picture("1h003_1.png"));
    shoot("arena-reports");
}

TEST_P(Tour, TheLeaguesPages) {
    signIn(veteran);
    const auto open = [this](const char* tab) {
        goTo(player, BarButton::Action);
        player.tap(picture(tab));
        player.wait(1);
    };
    open("1e010_league.png");
    shoot("league-start");
    player.tap(text(20413));
    player.expect(nodeOf<CCard>());
    shoot("league-catalogue");
    player.tap(kBack);
    player.tap(text(20414));
    shoot("league-ticket");
    player.tap("150 Gold");
    player.expectScreen<PvpCardManage>();
    shoot("league-deck");
    open("1e010_league.png");
    shoot("league-main");
    open("1e010_2b.png");
    player.expectText(text(20426));
    shoot("league-shop");
}

TEST_P(Tour, ThePvpList) {
    signIn(veteran);
    player.tap(picture("zy_dz.png"));
    player.expectScreen<PVPPlatform>();
    shoot("pvp");
}

TEST_P(Tour, ABattleFromItsOpeningToDefeatAndVictory) {
    signIn(veteran);
    startMission(player, "Port Meridian");
    player.wait(0.7f);
    shoot("battle-opening");
    awaitChoice(player);
    shoot("battle-choice");
    playCard(player);
    player.wait(3);
    shoot("battle-mid-fight");
    decideBattle(player, false);
    awaitResult(player);
    shoot("battle-defeat");
    leaveResult(player);
    player.expectScreen<UIFightFailed>();
    shoot("battle-defeat-tips");
    player.tap(Point{20, 20});
    player.expectGone(nodeOf<UIFightFailed>());

    startMission(player, "Port Meridian");
    awaitChoice(player);
    decideBattle(player, true);
    awaitResult(player);
    shoot("battle-victory");
}

}  // namespace
}  // namespace kvor

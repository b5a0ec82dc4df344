#include "battle/result/LevelUp.h"
#include "collection/detail/CardDetail.h"
#include "collection/market/UIMarketPay.h"
#include "core/GlobalData.h"
#include "core/platform/SDKDelegate.h"
#include "entry/account/UILoginAndroid.h"
#include "entry/account/UIRegistAndroid.h"
#include "home/UIHomePage.h"
#include "modes/arena/UIPK.h"
#include "modes/arena/UISearchLayer.h"
#include "tests/bench/Bench.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"
#include "tests/support/Tour.h"

namespace bench {
namespace {

using namespace kvor;
using support::BarButton;
using support::picture;

constexpr int kStart = 20071;
constexpr int kAccount = 31154;
constexpr int kRegister = 30088;
constexpr int kLevelUpText = 32000;
constexpr Point kBesidePopup{20, 30};
const support::Target kClose = picture("1a026_1a.png");
const support::Target kSearch = picture("1h010.png");
const support::Target kNormalAction = picture("1e010_3a.png");

/// One player's way through every screen in one run of the game, from the first launch through the tutorial's
/// first step to every page of a veteran, each screen drawn once as it comes into sight.
class ScreenTour : public support::Journey {
public:
    void TestBody() override {}

    void visitEveryScreen() {
        support::visitTheWayIntoTheTutorial(player, look);
        visitTheAccountScreens();

        server.editPlayer(support::kRecruit, [](localserver::Player& me) {
            support::pastTheBeginning(me);
            support::veteranWithMail(me);
        });
        player.launch();
        support::logIn(player);

        support::visitTheHomePageAndItsPopups(player, look);
        close<UIMarketPay>(kClose);
        support::visitThePvpList(player, look);
        home();
        support::visitTheOtherPage(player, look);
        close<CardDetail>(kBesidePopup);
        home();
        support::visitTheCampaignAndTheActionBattles(player, look);
        visitAnActionBattle();
        home();
        support::visitTheCardHub(player, look);
        home();
        support::visitTheMarket(player, look);
        home();
        visitTheArenasSearch();
        support::visitTheArena(player, look);
        home();
        support::visitTheLeague(player, look);
        home();
        support::visitABattleToDefeatAndVictory(player, look);
        support::leaveResult(player);
        home();
    }

private:
    const support::Look look = [this](const std::string& name) { player.screenshot("bench/" + name); };

    void home() {
        support::goTo(player, BarButton::Home);
        player.expectScreen<UIHomePage>();
    }

    /// Taps away the popup that a visit leaves open.
    template <class Popup>
    void close(const support::Target& button) {
        player.tap(button);
        player.expectGone(support::nodeOf<Popup>());
    }

    /// The entrance and the login of a game that keeps its accounts on its own server.
    void visitTheAccountScreens() {
        player.quit();
        const int platform = std::exchange(player.device.platformKind, PlatformKind::kAccountServer);
        player.launch();
        player.tap(text(kStart));
        player.wait(1);
        look("account-entrance");
        player.tap(text(kAccount));
        player.expectScreen<UILoginAndroid>();
        player.wait(0.7f);
        look("account-login");
        player.tap(text(kRegister));
        player.expectScreen<UIRegistAndroid>();
        player.wait(0.7f);
        look("account-register");
        player.quit();
        player.device.platformKind = platform;
    }

    /// From the choice that the campaign's visit leaves open.
    void visitAnActionBattle() {
        player.tap(kNormalAction);
        support::awaitChoice(player);
        look("action-battle");
        support::finishQuickly(player);
        support::awaitResult(player);
        look("action-result");
        support::leaveResult(player);
        // The veteran is one battle short of the next level.
        player.expectScreen<LevelUp>();
        player.tap(winSize().centre());
        player.expectText(text(kLevelUpText));
        player.wait(0.7f);
        look("level-up");
        player.tap(winSize().centre());
        player.expectGone(support::nodeOf<LevelUp>());
    }

    void visitTheArenasSearch() {
        support::goTo(player, BarButton::Arena);
        player.expectScreen<UIPK>();
        player.tap(kSearch);
        player.expectScreen<UISearchLayer>();
        player.wait(1.1f);
        look("arena-search");
        player.tap(kClose);
        player.expectGone(support::nodeOf<UISearchLayer>());
    }
};

}  // namespace

// The most memory that the process has held resident after one player has seen every screen and its main
// dialogs in one run of the game: the start, the leader's choice, the loading and the tutorial's first step, the
// account screens, then as a veteran the home page and its popups, the live matches, the other page and what it
// leads to, the campaign, a sweep, an action battle, the card hub, the market, the arena and its search, the
// league, and a mission lost and won. Each is drawn once at 1136 x 640 with software OpenGL ES. The local server
// runs in the same process, and holds its share.
void measureScreens() {
    ScreenTour tour;
    tour.visitEveryScreen();
    report("peak_rss_mb", peakResidentMegabytes());
}

}  // namespace bench

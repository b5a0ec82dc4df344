#include "battle/result/UIFightEnd.h"
#include "core/GlobalData.h"
#include "tests/bench/Bench.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace bench {
namespace {

using namespace kvor;
using support::BarButton;

constexpr int kMission = 2;
constexpr int kMissionsInAChapter = 6;
/// Opens every page of the bottom bar.
constexpr int kLevel = 15;
constexpr float kSettling = 1;

/// A player who has every page of the bottom bar open to them, and whose team wins an early mission.
class ScreenTour : public support::Journey {
public:
    void TestBody() override {}

    void visitEveryScreen() {
        signIn([](localserver::Player& me) {
            me.level = kLevel;
            support::giveStrongTeam(me);
        });
        look("home");
        for (const auto& [button, name] : {std::pair{BarButton::Cards, "cards"},
                                           {BarButton::Campaign, "campaign"},
                                           {BarButton::Action, "action"},
                                           {BarButton::Arena, "arena"},
                                           {BarButton::Market, "market"},
                                           {BarButton::Other, "more"},
                                           {BarButton::Home, "home"}}) {
            support::goTo(player, button);
            look(name);
        }
        support::startMission(
            player,
            game().GetXmlMissionByIds((kMission + kMissionsInAChapter - 1) / kMissionsInAChapter, kMission)->Name);
        look("battle");
        support::finishQuickly(player);
        support::awaitResult(player);
        look("result");
        support::leaveResult(player);
        look("home");
    }

private:
    void look(const std::string& name) {
        player.wait(kSettling);
        player.screenshot("bench/" + name);
    }
};

}  // namespace

// The most memory that the process has held resident, after the player has logged in and seen the home
// screen, each page of the bottom bar, a mission's battle and its result, each drawn once at 1136 x 640 with
// software OpenGL ES. The local server runs in the same process, and holds its share.
void measureScreens() {
    ScreenTour tour;
    tour.visitEveryScreen();
    report("peak_rss_mb", peakResidentMegabytes());
}

}  // namespace bench

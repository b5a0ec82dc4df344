#include "tests/support/Journey.h"
#include "tests/support/Tour.h"

namespace kvor {
namespace {

using namespace support;

/// Every screen and its main dialogs, at the narrowest window and at the widest common one, saved as
/// screens/tour-WIDTH-NAME.png to be looked at side by side. It asserts only that each one opens.
class Tour : public Journey, public testing::WithParamInterface<int> {
protected:
    Tour() { player.device.screen = {GetParam(), 640}; }

    const Look shoot = [this](const std::string& name) {
        player.screenshot(format("tour-%d-%s", GetParam(), name.c_str()));
    };
};

INSTANTIATE_TEST_SUITE_P(Widths, Tour, testing::Values(960, 1422));

TEST_P(Tour, ANewPlayersWayIntoTheTutorial) {
    visitTheWayIntoTheTutorial(player, shoot);
}

TEST_P(Tour, TheHomePageAndItsPopups) {
    signIn(veteran);
    visitTheHomePageAndItsPopups(player, shoot);
}

TEST_P(Tour, TheOtherPageAndWhatItLeadsTo) {
    signIn(veteranWithMail);
    visitTheOtherPage(player, shoot);
}

TEST_P(Tour, TheCampaignItsSweepsAndTheActionBattles) {
    signIn(veteranWithMail);
    visitTheCampaignAndTheActionBattles(player, shoot);
}

TEST_P(Tour, TheCardHub) {
    signIn(veteran);
    visitTheCardHub(player, shoot);
}

TEST_P(Tour, TheMarketsPages) {
    signIn(veteran);
    visitTheMarket(player, shoot);
}

TEST_P(Tour, TheArenaItsReportsAndRules) {
    signIn(veteran);
    visitTheArena(player, shoot);
}

TEST_P(Tour, TheLeaguesPages) {
    signIn(veteran);
    visitTheLeague(player, shoot);
}

TEST_P(Tour, ThePvpList) {
    signIn(veteran);
    visitThePvpList(player, shoot);
}

TEST_P(Tour, ABattleFromItsOpeningToDefeatAndVictory) {
    signIn(veteran);
    visitABattleToDefeatAndVictory(player, shoot);
}

}  // namespace
}  // namespace kvor

/*
 * Tests the team and the energy before a battle, opens a box when something is lacking, and prices
 * attempt resets. The boxes hand their button presses to UIDNF's static handlers, and returnPage
 * is kept in the game state for later.
 */
#include "modes/common/FightChecks.h"

#include "collection/market/Shortages.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "modes/campaign/UIDNF.h"

namespace kvor {
namespace {

constexpr int kNoLeaderText = 31004;
constexpr int kNoSoldierText = 31005;

constexpr int kResetPriceStep = 20;
constexpr int kHighestResetPrice = 100;

}  // namespace

bool checkTeam(eUIController returnPage, Ordinal leaderBoxZ) {
    const CardBattle& team = ownPlayer()->currentTeam();
    const std::string title = text(Text::NoticeTitle);
    // The leader is tested first, so one call opens at most one box. Only this box uses
    // leaderBoxZ.
    if (!team.leader()) {
        showMessageBox({.title = title, .text = text(kNoLeaderText), .onButton = UIDNF::noCommander}, leaderBoxZ);
    } else if (team.countOfCard(CardType::Unit) + team.countOfCard(CardType::Fort) == 0) {
        showMessageBox({.title = title, .text = text(kNoSoldierText), .onButton = UIDNF::noSoldier},
                       ZOrder::MessageBox);
    } else {
        return true;
    }
    // Reached only after a failure; a passed check leaves the stored page alone.
    game().returnPage = returnPage;
    return false;
}

bool checkEnergy(int cost) {
    if (ownPlayer()->getEnergy() >= cost)
        return true;
    showEnergyShortage();
    return false;
}

void showEnergyShortage(Ordinal z) {
    showShortage(EMessageShortage::Energy, UIDNF::noEnergy, z);
}

void showCollectionFull(eUIController returnPage) {
    showCapacityBox(UIDNF::maxCard, ZOrder::MessageBox);
    game().returnPage = returnPage;
}

int attemptResetPrice(int resetsToday) {
    // No resets so far cost 20, one 40, four 100; from there the price stays at 100.
    return std::min(kResetPriceStep * (resetsToday + 1), kHighestResetPrice);
}

}  // namespace kvor

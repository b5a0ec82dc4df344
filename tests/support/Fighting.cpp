/*
 * Plays battles through the player's view of the screen, from choosing a mission to tapping the
 * result away. awaitChoice is the hinge: it waits until either a card can be played or the result
 * is up, and the loops and shortcuts act on its answer. Where a gesture would not do, the battle's
 * own methods are called directly.
 */
#include "tests/support/Fighting.h"

#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/result/UIFightEnd.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "tests/support/Lobby.h"
#include "tests/support/Player.h"

namespace support {
namespace {

using namespace kvor;

constexpr float kLongestBattle = 600;
constexpr float kPageSlide = 1;

// The panel must be visible and back at its origin, and no card face may still be moving, as a
// drag would otherwise start from a passing position. An empty hand counts as at rest.
bool isHandAtRest() {
    const auto* hud = findScreen<UIFightDisplay>();
    return hud && hud->chooseBackground->isVisible() && hud->panelLayer->position() == Point{} &&
           std::ranges::all_of(ownPlayer()->handZone.handCards,
                               [](const card* held) { return held->faceSprite->runningActionCount() == 0; });
}

}  // namespace

void giveStrongTeam(localserver::Player& me) {
    me.teams[0] = {10004, 21021, 21003, 21003, 21008, 21008, 22002, 22002, 22002, 22005, 22005};
    // The cards are replaced by exactly one for each place in the team, so an id listed three
    // times is owned three times.
    me.cards.clear();
    for (const localserver::CardId card : me.teams[0])
        me.addCard(card);
}

void startMission(Player& player, const std::string& missionName) {
    goTo(player, BarButton::Campaign);
    // The page has to finish sliding in, or the tap would land where the button no longer is.
    player.wait(kPageSlide);
    player.tap(picture("1e006_1.png").nearest(missionName));
    if (auto* teamAdvice = findInSight<CMessageBox>())
        player.tap(Target(text(Text::Cancel)).within(teamAdvice));
    player.expectScreen<UIFightDisplay>();
}

bool awaitChoice(Player& player) {
    player.waitUntil(
        "a choice of cards or the result", [] { return findScreen<UIFightEnd>() || isHandAtRest(); },
        kLongestBattle);
    // A result on screen wins even if the hand is at rest too.
    return !findScreen<UIFightEnd>();
}

void playCard(Player& player, std::size_t index) {
    const Point panel = findScreen<UIFightDisplay>()->chooseBackground->position();
    // Drops the card in the half away from the panel: with a height of 640, a panel at y 100 gives
    // 384 and one at y 500 gives 256.
    const Point clearOfThePanel = winSize().at(0.5f, panel.y < winSize().height / 2 ? 0.6f : 0.4f);
    player.drag(ownPlayer()->handZone.handCards.at(index)->faceSprite, clearOfThePanel);
}

void fightByDragging(Player& player) {
    while (awaitChoice(player))
        playCard(player);
}

void finishQuickly(Player& player) {
    // The display is used only after a choice is offered; if the battle has already ended, there
    // is nothing to skip.
    if (awaitChoice(player))
        findScreen<UIFightDisplay>()->secondSkill();
    player.expectScreen<UIFightEnd>(kLongestBattle);
}

void decideBattle(Player& player, bool won) {
    // Set before the battle is told to end, so the outcome is already in place for what follows.
    game().battleWon = won;
    player.expectScreen<UIFight>().afterGameOver();
    player.expectScreen<UIFightEnd>();
}

void awaitResult(Player& player) {
    // Held weakly because the screen may go away during the wait, which also counts as done.
    const Weak<UIFightEnd> result = &player.expectScreen<UIFightEnd>(kLongestBattle);
    player.waitUntil("the whole result", [&result] { return !result || !result->isBuildingUp(); });
}

void leaveResult(Player& player) {
    awaitResult(player);
    player.tap(winSize().at(0.5f, 0.85f));
    player.expectGone(nodeOf<UIFightEnd>());
}

}  // namespace support

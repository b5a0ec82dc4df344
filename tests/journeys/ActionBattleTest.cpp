/*
 * Plays the action battles from the list to the result, against a local server whose saved player
 * each test seeds first. The journeys cover the paid reset, the choice of difficulty, a full
 * collection, a battle with its reward and the way back from the league shop. After a battle the
 * client's values are compared with the server's record. The environment that a battle brings must
 * not reach the next mission.
 */
#include "cards/Skill.h"
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "collection/produce/CardFragment.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "modes/action/ActionSelect.h"
#include "modes/action/UIAction.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace kvor {
namespace {

using support::BarButton;
using support::nodeOf;
using support::picture;
using Saved = localserver::Player;

// Buttons without a text are found by the picture they show.
const auto kFight = "1e006_1.png";
const auto kReset = "1e006_3a.png";
const auto kNormal = "1e010_3a.png";
const auto kHard = "1e010_3b.png";
const auto kElite = "1e010_3c.png";

// True when at least one card carries a skill that the battle's environment gave it.
bool hasEnvironmentSkill(const CardList& cards) {
    return std::ranges::any_of(cards, [](const card* each) {
        return std::ranges::any_of(each->skills, [](const Skill* skill) { return skill->environmentSkill; });
    });
}

class ActionJourney : public support::Journey {
protected:
    void openActions(const Seed& seed = {}) {
        // The level is set before the seed runs, so a test may still override it.
        signIn([&seed](Saved& me) {
            me.level = 15;
            if (seed)
                seed(me);
        });
        goTo(player, BarButton::Action);
        player.expectText("Payroll Convoy");
        player.wait(1);
    }
};

TEST_F(ActionJourney, TheListOffersAPaidResetAndShowsLimitedDrops) {
    player.device.screen = {960, 640};
    openActions([](Saved& me) {
        // Three wins use up the day's battles, so the list offers a reset. One was already taken
        // today, and the next costs 40 of the player's 300 gold.
        me.today.actionWins[1] = 3;
        me.today.actionResets[1] = 1;
    });
    player.screenshot("action-list-960");
    player.tap(picture(kReset));
    player.wait(0.5f);
    player.screenshot("action-reset");
    player.tap(text(Text::Ok));
    player.expectGone(picture(kReset));
    EXPECT_EQ(ownPlayer()->getGold(), 300 - 40);

    player.dragBy("Salvage Run", {0, 330});
    player.screenshot("action-limited");
    // Several fragments may be in view; the one closest to this title is meant.
    player.tap(nodeOf<CardFragment>().nearest("Cloud Hunt"));
    player.expectScreen<CardDetail>();
    player.expectText("Wraith");
}

TEST_F(ActionJourney, ThePopupIgnoresALockedBattleAndRefusesAFullCollection) {
    // With the capacity equal to the cards owned, there is no room for one more.
    openActions([](Saved& me) { me.cardCapacity = static_cast<int>(me.cards.size()); });
    player.screenshot("action-list");
    // Taps 80 units away from the first fight button, still within the row, which opens the choice
    // as well.
    player.tap(*picture(kFight).nth(0).spot() + Point{0, 80});
    player.expectScreen<ActionSelect>();
    player.screenshot("action-choice");
    player.tap(picture(kElite));
    // A locked difficulty does nothing at all, not even explain itself.
    EXPECT_FALSE(player.sees(nodeOf<CMessageBox>()));
    // A tap beside the popup closes it.
    player.tap(Point{100, 100});
    player.expectGone(nodeOf<ActionSelect>());

    player.tap(picture(kFight).nth(0));
    player.tap(picture(kNormal));
    player.tap(text(31011));
    EXPECT_TRUE(findScreen(ScreenKey::Sale));
    EXPECT_FALSE(player.sees(nodeOf<ActionSelect>()));
    // Remembers where the sale page was entered from.
    EXPECT_EQ(game().returnPage, eUIController::ActionBattles);
}

TEST_F(ActionJourney, ABattleIsPaidAndItsEnvironmentIsGoneInTheNextMission) {
    openActions(support::giveStrongTeam);
    // Read before the battle, since the reward is checked as a difference.
    const int money = ownPlayer()->getMoney();
    player.tap(picture(kFight).nth(0));
    player.tap(picture(kHard));
    support::awaitChoice(player);
    EXPECT_EQ(game().battleEnvironment, Environment::Unite);
    // The cards are checked too: the environment works through skills added to them.
    EXPECT_TRUE(hasEnvironmentSkill(ownPlayer()->deckZone.getAllCard()));
    support::playCard(player);
    support::awaitChoice(player);
    player.screenshot("action-battle");
    support::decideBattle(player, true);
    support::leaveResult(player);

    player.expectText("Left today: 2/3");
    // Experience and energy are compared with the server's record, so the client may not drift
    // from what was saved.
    const Saved saved = server.player(kName);
    EXPECT_EQ(ownPlayer()->getMoney(), money + 22000);
    EXPECT_EQ(ownPlayer()->exp, saved.exp);
    EXPECT_EQ(ownPlayer()->getEnergy(), saved.energy);

    support::startMission(player, "The Mill Road");
    support::awaitChoice(player);
    EXPECT_EQ(game().battleEnvironment, Environment::None);
    // The team and the deck are both searched, as a skill left on either would carry the old
    // environment into this mission.
    EXPECT_FALSE(hasEnvironmentSkill(ownPlayer()->currentTeam().getAllCard()));
    EXPECT_FALSE(hasEnvironmentSkill(ownPlayer()->deckZone.getAllCard()));
}

TEST_F(ActionJourney, TheBarLeadsBackFromTheLeagueShop) {
    openActions();
    player.tap(picture("1e010_2b.png"));
    // The league page replaces the action list, so the bar has to build the way back.
    player.expectGone(nodeOf<UIAction>());
    EXPECT_TRUE(findScreen(ScreenKey::League));
    goTo(player, BarButton::Action);
    player.expectText("Payroll Convoy");
}

}  // namespace
}  // namespace kvor

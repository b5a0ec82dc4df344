/*
 * Plays battles on the running scene to check touch handling, the order in which a resolved turn
 * is shown, and the look of the skills. startBattle() fixes the sources of chance, builds both
 * teams from skill names and returns when the hand is ready; deploy() may then add cards to either
 * field. The tests act by touch and use photograph() to wait for a moment and take its picture.
 * Moments are awaited one after the other while the battle runs, so their order in a test has to
 * fit the course of the battle.
 */
#include <random>

#include "battle/GameController.h"
#include "battle/UIFight.h"
#include "battle/effects/LeaderTalk.h"
#include "battle/effects/MissileSprite.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/rules/BattleRandom.h"
#include "battle/setup/Dealer.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "core/player/userManager.h"
#include "home/tutorial/BeginnersGuide.h"
#include "tests/support/Journey.h"

namespace kvor {
namespace {

using support::nodeOf;
using support::Target;

// An upper limit for waiting, not a delay: waits end as soon as their moment comes.
constexpr float kWholeBattle = 600;
constexpr Point kOpenField{560, 330};
constexpr int kArmourHintBit = 9;
constexpr int kArmourHintText = 34001;

// Looks for a node whose parent is an animation of that name, so it matches a part inside the
// animation and not the animation itself. The name is captured by copy because the target is used
// after this call has returned. A node without a parent fails the cast and does not match.
Target animation(const std::string& name) {
    return {"the animation " + name, [name](Node& node) {
                const auto* parent = dynamic_cast<Armature*>(node.parent());
                return parent && parent->name() == name;
            }};
}

// Replaces the battle's source of chance for the length of a test, so that the same touches lead
// to the same battle.
class BattleScene : public support::Journey {
protected:
    // The engine keeps its default seed, so each test starts the same sequence. The result lies
    // between 0 and range - 1, and range must not be 0.
    BattleScene()
        : formerGenerator_(setBattleGenerator([this](int range) { return static_cast<int>(random_() % range); })) {}
    // The installed function refers to this fixture and its engine, so the former one must be back
    // before they are gone.
    ~BattleScene() override { setBattleGenerator(formerGenerator_); }

    /// A leader and, for each skill, the sturdiest unit that has it.
    static std::vector<std::string> team(int leader, const std::vector<std::string>& skills) {
        std::vector<std::string> ids{std::to_string(leader)};
        for (const std::string& skill : skills) {
            // Leaders and cards without the skill score -1, so any unit with the skill and some HP
            // beats them. The search runs over the three skill names joined together and also
            // accepts a longer name that contains the wanted one.
            const auto fitness = [&](const xmlCard& each) {
                const bool has = (each.Skill1 + each.Skill2 + each.Skill3).find(skill) != std::string::npos;
                return has && card::typeOfCard(each.ID) != CardKind::Leader ? each.HP : -1;
            };
            // On a tie the first card of the table wins. If no unit had the skill, all would score
            // -1 and that first card would be taken, so the names given must exist in the table.
            ids.push_back(std::to_string(std::ranges::max_element(game().cardTable, {}, fitness)->ID));
        }
        return ids;
    }

    /// An arena battle, which the server need not know of. Returns when the hand lies ready.
    void startBattle(const std::vector<std::string>& ownSkills = {"armored", "protect", "missile", "poison", "heal",
                                                                  "lead", "summon", "wall", "strafe", "crush"}) {
        signIn([](localserver::Player& me) { me.level = 10; });
        // Dealing and drand48-style numbers have their own seeds, apart from the generator
        // installed by the fixture.
        seedDealer(1);
        srand48(1);
        UserInfo& own = *ownPlayer();
        // The team from signing in is dropped, and the new one starts with its leader, as team()
        // puts it first.
        own.currentTeam().clear();
        for (const auto& id : team(10001, ownSkills))
            own.currentTeam().add(card::create(std::stoi(id), me));
        // Sets the global opponent name and initialises that side in one step, before PrepareToPK
        // deals with it.
        userManager::getSingle()->init(he = "Rival");
        own.PrepareToPK(0, team(10002, {"armored", "jam", "fly", "treat", "enfeeble", "resurrection", "thorns",
                                        "wall", "summon", "missile"}));
        awaitHand();
    }

    /// Puts the sturdiest card of each skill on a side's field, ready to act.
    static void deploy(const std::string& side, const std::vector<std::string>& skills) {
        const auto ids = team(0, skills);
        // team() always starts with a leader, here a placeholder 0, which is skipped because the
        // leaders are already in play.
        for (const std::string& id : std::span(ids).subspan(1)) {
            const Ref<card> ready = card::create(std::stoi(id), side);
            // The whole waiting time is taken off: a card with a countdown of 3 gets -3 here and a
            // cooldown of 3.
            ready->setCountdownLabel(-ready->tableCountdown);
            ready->setCooldown(ready->tableCountdown);
            fieldOf(side).add(ready);
            findScreen(ScreenKey::BattleCards)->addChild(ready);
        }
        // The two sides are laid out by different methods, so both are called whichever side has
        // grown.
        fieldOf(me).Show();
        fieldOf(he).ShowEnemy();
    }

    void awaitHand() {
        player.waitUntil(
            "the hand", [] { return hud().chooseBackground->isVisible(); }, kWholeBattle);
        // The panel becomes visible a little before the cards can be used, so they get a moment to
        // settle.
        player.wait(0.6f);
    }

    void photograph(const Target& moment, float later, const std::string& name) {
        // Waits for the moment itself, then for the delay that brings the animation to a telling
        // stage.
        player.expect(moment, kWholeBattle);
        player.wait(later);
        player.screenshot(name);
    }

    static UIFightDisplay& hud() { return *findScreen<UIFightDisplay>(); }
    static CardArray& hand() { return ownPlayer()->handZone.handCards; }

private:
    std::mt19937 random_;
    BattleGenerator formerGenerator_;
};

TEST_F(BattleScene, ACardIsInspectedTakenBackAndPlayedByTouch) {
    player.device.screen = kDesignSize;
    startBattle();
    // The Ref keeps the card alive after it has left the hand, as it is checked and tapped until
    // the end.
    const Ref<card> chosen = hand().front();
    Sprite& face = *chosen->faceSprite;
    const Point home = face.position();

    player.tap(&face);
    EXPECT_EQ(player.expectScreen<CardDetail>().shownCard()->cardId, chosen->cardId);
    runningScene().removeChildByTag(Tag::CardDetail);

    player.press(&face);
    player.moveTo(kOpenField);
    player.screenshot("battle-dragging");
    // Letting go above the panel takes the card back, so it must lie exactly where it was picked
    // up.
    player.moveTo(hud().chooseBackground->position());
    player.release();
    player.wait(0.3f);
    EXPECT_EQ(face.position(), home);

    player.drag(&face, kOpenField);
    player.waitUntil("the card to land", [&] { return chosen->fieldIndex() >= 0; });
    // One of three cards is played, leaving 2. By the player's next turn, in round 3, the hand is
    // filled up to 3 again.
    EXPECT_EQ(hand().size(), 2);
    awaitHand();
    EXPECT_EQ(game().getRound(), 3);
    EXPECT_EQ(hand().size(), 3);

    // A scrolled card is found where it is seen.
    player.drag(hand().front()->faceSprite, kOpenField);
    // The pause keeps the field still, so the scrolling by -60 and the tap on the shifted card are
    // not disturbed by the running turn.
    findScreen<UIFight>()->pause();
    player.dragBy(Point{700, 320}, {-60, 0});
    EXPECT_NEAR(findScreen<GameController>()->position().x, -60, 1);
    player.tap(&face);
    EXPECT_EQ(player.expectScreen<CardDetail>().shownCard()->cardId, chosen->cardId);
}

TEST_F(BattleScene, TheFirstFortHoldsTheTurnForAHintAndThenTheSkillsPlay) {
    // With nothing but forts in the team, whichever card lies first in the hand is the first fort.
    startBattle({"wall", "wall", "wall"});
    deploy(me, {"radiation", "poison", "chaos", "enfeeble", "protect", "summon"});
    deploy(he, {"crazy", "thorns", "stun", "payback", "unite", "refresh"});
    // The hint appears only while its bit is clear.
    game().guideMark &= ~(1 << GuideStep::CardDetailHint);
    player.drag(hand().front()->faceSprite, kOpenField);

    photograph(nodeOf<BeginnersGuide>(), 2, "battle-fort-hint");
    // The summoned unit is the last one in the list. It exists already because the turn is worked
    // out in full before it is shown.
    const card& summoned = *fieldOf(me).getCardArrayByType(CardType::Unit).back();
    EXPECT_EQ(summoned.playedRound, 0);
    EXPECT_FALSE(summoned.faceShown) << "the turn is resolved, but nothing of it has been shown";
    player.tap(kOpenField);
    player.expectGone(nodeOf<BeginnersGuide>());

    photograph(animation("protect"), 0.2f, "skills-protect-all");
    photograph(animation("summon2"), 0.2f, "skills-summon");
    // Now that the summoning has been played, the face must be visible.
    EXPECT_TRUE(summoned.faceShown);
    awaitHand();
    player.screenshot("skills-lingering");

    card& afflicted = *fieldOf(me).getCardArrayByType(CardType::Unit).front();
    // The effects are put on by hand, state and label together, so the popup has three of them to
    // list whatever the battle did.
    for (const SkillKey effect : {SkillKey::Protect, SkillKey::Poison, SkillKey::Enfeeble}) {
        afflicted.upRetainSkill(2, effect);
        afflicted.createLabelForState(effect, 2);
    }
    player.tap(afflicted.faceSprite);
    player.expectScreen<CardDetail>();
    player.wait(1);
    player.screenshot("card-popup-effects");
}

TEST_F(BattleScene, AWatchedBattleShowsItsShotsMissilesAndDeaths) {
    startBattle();
    game().guideMark &= ~(1 << kArmourHintBit);
    // Automatic play carries the battle on after the one card dragged below, so the test only has
    // to watch.
    hud().autoFight = true;
    player.drag(hand().front()->faceSprite, kOpenField);

    photograph(support::picture("artresource/UI/1a011_a.png"), 0.1f, "battle-volley");
    photograph(text(kArmourHintText), 0, "battle-hint");
    // Showing the hint sets its bit, which was cleared above, so it will not come again.
    EXPECT_TRUE(game().guideMark & (1 << kArmourHintBit));
    player.expectGone(nodeOf<LeaderTalk>());
    photograph(nodeOf<MissileSprite>(), 0.2f, "battle-missile");
    player.waitUntil(
        "a crowded field", [] { return fieldOf(me).size() + fieldOf(he).size() >= 11; }, kWholeBattle);
    photograph(animation("tankgunattack"), 0.3f, "battle-crowded");
    photograph(animation("death"), 0.17f, "battle-death");
    player.expect(animation("death2"), kWholeBattle);
    // The last picture waits for the end of the battle, so it has to stay behind the others.
    photograph(animation("missile2"), 0.25f, "battle-leader-falls");
}

}  // namespace
}  // namespace kvor

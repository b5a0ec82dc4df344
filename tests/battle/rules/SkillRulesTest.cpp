/*
 * Plays single turns of battle from short written fields and compares both sides with results
 * worked out by hand. Most tests hand rows to check(), which lays out the fields, notes them as
 * text, plays the own side's turn with scripted draws and writes the fields out again. Rows share
 * one fixture, but each lays out its fields afresh, so none builds on the one before. The draws
 * are part of the expectation: a rule that draws too often, too seldom or in another order fails
 * even if the fields come out right. A few tests call card methods or read the recorded steps
 * instead, for what the field text cannot show.
 */
#include <algorithm>

#include "tests/battle/rules/RulesFixture.h"

namespace kvor {
namespace {

// Stands for "as it was laid out": check() then compares with the summary taken before the turn,
// so a row need not repeat a field that must not change.
constexpr const char* kSame = nullptr;

/// One turn of the own side, worked out by hand.
struct Turn {
    // Goes into the failure trace, the only thing that tells which row of a table failed.
    const char* rule;
    const char* own;
    const char* enemy;
    // In the notation of the fixture's script. An empty string claims that the turn draws nothing
    // beyond the leader's opening pair, which is a rule in itself for many rows.
    const char* draws;
    const char* ownAfter;
    const char* enemyAfter;
    // Last and with a default, so that only the rows that need a special field have to name one.
    Environment environment = Environment::None;
};

class SkillRules : public RulesFixture {
protected:
    // Plays the rows in order. The checks do not abort, so one wrong row still lets the others
    // report.
    void check(std::initializer_list<Turn> turns) {
        for (const Turn& turn : turns) {
            SCOPED_TRACE(turn.rule);
            // Set for each row, including those that leave it at None, or a special field would
            // carry over into the rows after it.
            game().battleEnvironment = turn.environment;
            deploy(turn.own, turn.enemy);
            // Must be taken between deploy() and playTurn(), since it is the expected result
            // wherever a row says kSame.
            const std::string ownBefore = summary(me);
            const std::string enemyBefore = summary(he);
            playTurn(me, turn.draws);
            EXPECT_EQ(summary(me), turn.ownAfter ? turn.ownAfter : ownBefore);
            EXPECT_EQ(summary(he), turn.enemyAfter ? turn.enemyAfter : enemyBefore);
        }
    }
};

// clang-format off

TEST_F(SkillRules, WhoActsAndWhomItHits) {
    // In the tactics row the first enemy loses 1 + 4 = 5 to the tactic and the ready fort, the
    // second 2 + 8 = 10 to the leader and the unit. The waiting fort's 9 shows nowhere, yet its
    // pick has to be in the script. Combo 2 adds two hits for one draw: 5 HP go to 2 and then -1,
    // and the third hit takes 3 from the leader. HP is not floored at 0, so later rows expect
    // negative numbers. The assassin draws no dodge although the unit it passes can fly.
    check({
        {"a unit hits the one opposite, or else the leader", "3/10 | 4/10 | 5/10", "0/10 | 0/10: hp 0", "",
         kSame, "L21 | 0/7 | 0/0"},
        {"waiting and locked units hold their fire",
         "3/10: wait 1 | 3/10: holds stun 1, combo 1 | 3/10: holds jam 1 | 3/10: holds imprison 1", "0/10", "",
         kSame, kSame},
        {"tactics act first, then the leader, forts and units; a waiting fort draws once",
         "0/9: missile 8 | fort 9: missile 4 | fort 9: wait 1, missile 9 | leader 30: missile 2 | tactic: missile 1",
         "0/20 | 0/20", "face 0/2 face 1/2 face 0/2 0/2 1/2", kSame, "0/15 | 0/10"},
        {"raid needs a ready unit opposite", "3/10: wait 2, raid, played | 3/10: wait 2, raid, played",
         "0/10 | 0/10: wait 1", "", kSame, "0/7 | 0/10"},
        {"raid works only in the round of arrival", "3/10: wait 1, raid", "0/10", "", kSame, kSame},
        {"only the card just played fires its played skill, at once",
         "0/9: missile 5 played | 0/9: wait 2, missile 2 played, played", "0/10", "0/1 face", kSame, "0/8"},
        {"combo passes at 5000, and a hit on the dead goes to the leader", "3/10: combo 2", "0/5", "5000",
         kSame, "L27 | 0/-1"},
        {"combo fails at 4999", "3/10: combo 2", "0/5", "4999", kSame, "0/2"},
        {"strafe hits three, and shuts out a later combo", "0/1 | 2/10: strafe, combo 1", "0/9 | 0/9 | 0/9 | 0/9", "",
         kSame, "0/7 | 0/7 | 0/7 | 0/9"},
        {"strafe facing the dead hits the leader once", "2/10: strafe", "0/9: hp 0 | 0/9", "", kSame, "L28 | 0/0 | 0/9"},
        {"an assassin passes the unit opposite", "3/10: assassinate", "0/10: fly, thorns 5", "", kSame, "L27 | 0/10"},
        {"an assassin stunned by the leader it hit strikes no more", "3/10: assassinate, combo 1",
         "leader 30: stun | 0/10", "5000", "3/10 stun1", "L27 | 0/10"},
        {"a dead leader takes no more hits", "3/10: vampire 2, hp 5", "leader 30: hp 0, thorns 3", "", kSame, kSame},
        {"the first living wall takes the leader's hit", "3/10", "fort 9 | fort 9: wall, hp 0 | fort 9: wall | fort 9: wall",
         "", kSame, "F9 | F0 | F6 | F9"},
    });
}

// Armour and protect add up, pierce lowers that sum to 0 at the least, and the rest comes off the
// attack: 5 - (3 + 2 - 4) = 4 leaves 6 of 10 HP. Enfeeble is added before the hit is floored at 0,
// so 2 - 4 + 3 = 1; flooring first would give 3. The leader's loss of 15 is crush 4 plus a combo
// hit of 9 + 2. Crazy raises the next hit, 3 and then 5, but stays out of the written attack. A
// combo passes from 5000 upwards, a dodge from 5000 downwards.
TEST_F(SkillRules, Damage) {
    check({
        {"pierce wears armour and protect down to nothing", "5/10: pierce 4 | 5/10: pierce 7",
         "0/10: armored 3, holds protect 2 | 0/10: armored 3, holds protect 2", "", kSame, "0/6 protect2 | 0/5 protect2"},
        {"enfeeble counts before the floor", "2/10", "0/10: armored 4, holds enfeeble 3", "", kSame, "0/9 enfeeble3"},
        {"a hit of 0 has no after-effects, but is an attack", "3/10: poison 2",
         "0/10: armored 5, thorns 2, protect 1 attacked", "0/1", kSame, "0/10 protect1"},
        {"crumble needs an unhurt target", "3/10: crumble 2 | 3/10: crumble 2", "0/10 | 0/10: hp 9", "", kSame, "0/5 | 0/6"},
        {"valor needs more living enemies", "3/10: valor 2", "0/10 | 0/10", "", kSame, "0/5 | 0/10"},
        {"valor does not count the dead", "3/10: valor 2", "0/10 | 0/10: hp 0", "", kSame, "0/7 | 0/0"},
        {"valor counts on the leader, but not for crush", "9/10: valor 2, crush 4, combo 1", "0/2 | 0/9 | 0/9", "5000",
         kSame, "L15 | 0/-9 | 0/9 | 0/9"},
        {"a flyer dodges at 5000 and less", "3/10 | 3/10", "0/10: fly | 0/10: fly", "5000 5001", kSame, "0/10 | 0/7"},
        {"antiair and flyers never miss", "3/10: antiair 2 | 3/10: fly | 3/10: antiair 2", "0/10: fly | 0/10: fly | 0/10",
         "", kSame, "0/5 | 0/7 | 0/7"},
        {"on some fields flyers always dodge", "3/10", "0/10: fly", "", kSame, kSame, Environment::AlwaysDodge},
        {"crazy grows with each hit", "3/10: crazy 2, combo 1", "0/20", "5000", "3/10 crazy4", "0/12"},
        {"blockade takes crazy's bonus", "3/10: holds crazy 4, holds blockade 1", "0/10", "", kSame, "0/7"},
    });
}

// Thorns come before vampire, crazy and stun, so an attacker they kill gets none of these: 1 - 5 =
// -4 and no marks. They take 5 - 2 + 1 = 4 through protect 2 and enfeeble 1, while armour 9 does
// nothing. Vampire gives back no more than the hit took, so vampire 10 heals 4 after a hit of 4,
// and rescue stops at the leader's full 30 HP. Imprison makes no draw for a card with countdown 2,
// but does for one the hit has just killed, without leaving a mark.
TEST_F(SkillRules, AfterAHit) {
    check({
        {"marks are left, and a weaker poison changes nothing", "1/10: poison 3, radiation, blockade | 1/10: poison 3",
         "0/10 | 0/10: holds poison 4", "", kSame, "0/9 radiation1 poison3 blockade1 | 0/9 poison4"},
        {"a stronger poison replaces a weaker one", "1/10: poison 6", "0/10: holds poison 4", "", kSame, "0/9 poison6"},
        {"imprison spares a distant card, and draws for a dead one", "1/9: imprison | 1/9: imprison | 1/9: imprison",
         "0/10 | 0/10: wait 2 | 0/1", "1 1", kSame, "0/9 imprison1 | 0/9 | 0/0"},
        {"thorns meet protect and enfeeble, not armour", "3/10: armored 9, holds protect 2, holds enfeeble 1",
         "0/10: thorns 5", "", "3/6 protect2 enfeeble1", "0/7"},
        {"death by thorns ends the answers", "3/9: vampire 3, crazy 1, hp 1", "0/10: thorns 5, stun", "", "3/-4", "0/7"},
        {"stun breaks a combo off", "3/10: combo 1", "0/10: stun", "5000", "3/10 stun1", "0/7"},
        {"the leader answers too", "3/10: crazy 1", "leader 30: stun, thorns 2", "", "3/8 crazy1 stun1", "L27"},
        {"vampire and rescue heal from one hit", "leader 30: hp 20 | 4/10: vampire 10, rescue 3, hp 2", "0/10", "",
         "L23 | 4/6", "0/6"},
        {"radiation stops vampire but not rescue", "leader 30: hp 29 | 4/10: vampire 9, rescue 3, hp 2, holds radiation 1",
         "0/10", "", "4/2 radiation1", "0/6"},
        {"attacked skills aim at the attacker", "0/5 | 3/10", "0/5 | 0/10: radiation attacked, poison 2 attacked, "
         "blockade attacked, crazy 1 attacked", "", "0/5 | 3/10 radiation1 poison2 blockade1", "0/5 | 0/7 crazy1"},
    });
}

// A draw that cannot change the result still has to be made where the rule makes it, since a
// replayed battle takes its numbers from a list in order and one draw more or less shifts those
// that follow. A radiated unit skips the draw after a hit, while a radiated wall draws and stays
// dead. Blast asks for resurrection before payback, missile for payback before resurrection, even
// when the target survives. Resurrection 8 on a card of 5 HP gives 5, so the card's full HP is the
// ceiling.
TEST_F(SkillRules, EachResurrectionDrawsInItsOwnOrder) {
    check({
        {"after a hit a radiated card does not draw", "9/10 | 9/10 | 9/10",
         "0/5: resurrection 8 | 0/5: resurrection 2 | 0/5: resurrection 2, holds radiation 1", "5000 5001",
         kSame, "0/5 | 0/-4 | 0/-4 radiation1"},
        {"the killing hit's own radiation comes too late, and died skills fire all the same", "9/10: radiation",
         "0/5: resurrection 2, missile 3 died", "1 0/1", "9/7", "0/2 radiation1"},
        {"a radiated wall draws in vain", "9/10", "fort 5: wall, resurrection 2, holds radiation 1", "1",
         kSame, "F-4 radiation1"},
        {"thorns", "1/2: resurrection 1", "0/9: thorns 5", "1", "1/1", "0/8"},
        {"blast draws for resurrection, then for payback", "0/9: blast 9", "fort 5: resurrection 2, payback", "0/1 1 9999",
         kSame, "F2"},
        {"missile draws for payback, then for a survivor's resurrection", "0/9: missile 2", "0/9: resurrection 2, payback",
         "0/1 9999 1", kSame, "0/7"},
    });
}

// Missile 6 with rouse 1 meets protect 2 and enfeeble 1: 6 + 1 - 2 + 1 = 6, so 10 HP become 4. A
// pick counts only the cards that qualify: 1/2 in the country row means the second living card of
// country 2, which stands fourth. Jam makes a chance draw for the card with countdown 3 and leaves
// no mark on it, but makes none for a card already jammed. Threaten 5 with rouse 2 takes 7, or the
// whole attack if that is less, and the mark holds the amount really taken. Enfeeble works in the
// same turn: 1 + 6 leaves 2 of 9 HP.
TEST_F(SkillRules, HostileSkills) {
    check({
        {"missile meets protect and enfeeble, not armour", "0/9: missile 6, holds rouse 1",
         "0/10: armored 9, holds protect 2, holds enfeeble 1", "0/1", kSame, "0/4 protect2 enfeeble1"},
        {"a pick passes over the dead and other countries", "0/9: missile 1 o2",
         "0/9 | 0/9: country 2, hp 0 | 0/9: country 2 | 0/9: country 2", "1/2", kSame, "0/9 | 0/0 | 0/9 | 0/8"},
        {"no card of the country, no draw", "0/9: missile 1 o3", "0/9", "", kSame, kSame},
        {"blast ignores every defence", "0/9: blast 4 all", "0/9 | fort 9: armored 3, holds protect 2 | fort 9", "",
         kSame, "0/9 | F5 protect2 | F5"},
        {"a jammed caster picks, but hits nothing", "0/9: missile 1, jam, threaten 1, chaos, enfeeble 1, holds jam 1",
         "2/9", "0/1 0/1 0/1 0/1 0/1", kSame, kSame},
        {"jam draws before it looks at the countdown", "0/9: jam all", "0/9 | 0/9 | 0/9: wait 3 | 0/9: holds jam 1",
         "5000 5001 1", kSame, "0/9 jam1 | 0/9 | 0/9 | 0/9 jam1"},
        {"on some fields the own jam is void", "0/9: jam all", "0/9", "", kSame, kSame, Environment::NoOwnJam},
        {"threaten takes no more than there is", "0/9: threaten 5 all, holds rouse 2",
         "4/9 | 9/9 | 4/9: wait 2 | 4/9: holds stun 1", "", kSame, "0/9 threaten4 | 2/9 threaten7 | 4/9 | 4/9 stun1"},
        {"enfeeble adds up", "1/9: enfeeble 3, holds rouse 2", "0/9: holds enfeeble 1", "0/1", kSame, "0/2 enfeeble6"},
        {"chaos picks among those it can affect", "0/9: chaos", "0/9: holds jam 1 | 0/9: wait 2 | 0/9: wait 1", "0/1",
         kSame, "0/9 jam1 | 0/9 | 0/9 chaos1"},
        {"chaos turns hostile skills on friends, who do not defend",
         "0/9: missile 2, protect 1, holds chaos 1 | 0/9: intercept, payback | 0/9: shield", "0/9", "1/3 2/3",
         "0/9 chaos1 | 0/7 | 0/9 protect1", kSame},
    });
}

// The defences are asked in order: a shield may take the target's place, and then the card that is
// hit answers with its own intercept and payback. That is why the second row draws for the
// shield's intercept and not for the payback of the card picked. With "all", the shield takes the
// first hit only, so the second country 2 card loses its 2 HP itself. In the roused row the sender
// returns threaten as 1 + 2 = 3, taking 5 attack to 2, and enfeeble as 3. The caster's attack of 2
// + 1 then leaves 17 of 20 HP.
TEST_F(SkillRules, Defences) {
    check({
        {"intercept", "0/9: missile 2 all, enfeeble 1 all", "0/9: intercept", "5000 5001", kSame, "0/9 enfeeble1"},
        {"the left shield comes first, and its own intercept counts", "0/9: missile 2",
         "0/9: shield, intercept | 0/9: payback | 0/9: shield", "1/3 9999", kSame, "0/7 | 0/9 | 0/9"},
        {"a shield serves once in a cast", "0/9: missile 2 all o2",
         "0/9: country 2 | 0/9: shield | 0/9: country 2", "", kSame, "0/9 | 0/7 | 0/7"},
        {"no shield against a skill that hits it anyway", "0/9: missile 2 all", "0/9 | 0/9: shield", "", kSame, "0/7 | 0/7"},
        {"only a card that a debuff can affect shields it", "0/9: threaten 1", "0/9: shield | 2/9 | 3/9: shield", "0/2",
         kSame, "0/9 | 2/9 | 2/9 threaten1"},
        {"payback returns a skill once, even from a jammed card", "0/9: missile 2, payback", "0/9: payback, holds jam 1",
         "0/1 1", "0/7", "0/7 jam1"},
        {"a caster that payback kills casts no more", "0/2: missile 2, missile 5", "0/9: payback", "0/1 1", "0/0", "0/7"},
        {"a jam paid back stops the attack", "3/9: jam", "0/9: payback", "0/1 1 1 1", "3/9 jam1", "0/9 jam1"},
        {"chaos paid back turns the caster's next skill on its own side", "0/9: chaos, missile 2", "0/9: payback",
         "0/1 1 0/1", "0/7 chaos1", "0/9 chaos1"},
        {"what is paid back has the roused amount of its sender", "5/9: threaten 1, enfeeble 1",
         "3/20: payback, holds rouse 2", "0/1 1 0/1 1", "2/9 enfeeble3 threaten3", "2/17 enfeeble1 threaten1 rouse2"},
        {"a skill paid back can be shielded", "0/9: missile 2 | 0/9: shield", "0/9: payback", "0/1 1", "0/9 | 0/7", "0/7"},
        {"jam is drawn before the shield, which must be nearly ready", "0/9: jam",
         "0/9: shield, wait 2 | 0/9 | 0/9: shield, intercept", "0/2 1 9999", kSame, "0/9 | 0/9 | 0/9 jam1"},
        {"a card in chaos does not shield chaos, but a shield is free again for the next skill",
         "0/9: chaos, enfeeble 1, enfeeble 1", "0/9: shield, holds chaos 1 | 0/9", "0/1 1/2 1/2", kSame,
         "0/9 enfeeble2 chaos1 | 0/9 chaos1"},
        {"the leader gets nothing back", "leader 30: missile 2 | 0/9", "0/9: payback", "0/1", kSame, "0/7"},
    });
}

// Buffs are in place before the attacks: lead 2 makes an attack of 1 take 3 from the leader. Rouse
// 2 lifts missile 1 to 3, but the roused card's own attack stays 1. A unite 2 card with living
// compatriots on both sides gains 4, a unite 1 card beside a dead one gains 1. Favor hands back
// the full amount, so heal 5 takes the caster from 1 to 6 though its target needed only 1. Healing
// stops at full HP, also for the usurper at 8 of 9 that copies heal 2. Refresh follows the attack,
// so 4 lost to thorns are healed again.
TEST_F(SkillRules, FriendlySkills) {
    check({
        {"protect stacks", "0/9: protect 2 all, protect 1 | 0/9", "", "1/2", "0/9 protect2 | 0/9 protect3", kSame},
        {"rouse picks to the right, among ready casters, and boosts skills only",
         "0/9: heal 1 | 0/9: rouse 2 | 1/9 | 0/9: heal 1, wait 1 | 1/9: missile 1", "0/9", "1/2 0/1",
         "0/9 | 0/9 | 1/9 | 0/9 | 1/9 rouse2", "L28 | 0/6"},
        {"rousing all does not feed on itself", "0/9 | 0/9: rouse 2 all | 0/9 | 0/9: holds blockade 1", "", "",
         "0/9 | 0/9 rouse2 | 0/9 rouse2 | 0/9 blockade1", kSame},
        {"a leader leads any ready card", "leader 30: lead 2 all | 1/9 | 1/9: wait 1 | 1/9: holds stun 1", "", "",
         "3/9 lead2 | 1/9 | 1/9 stun1", "L27"},
        {"a jammed card can rouse and nothing else", "0/9: rouse 1 all, lead 1 all, protect 1 all, heal 1 all, treat 1, "
         "holds jam 1 | 0/9: hp 5", "", "", "0/9 jam1 | 0/5 rouse1", kSame},
        {"heal picks a wounded card that it can help", "0/9: heal 5 | 0/9: hp 2, holds radiation 1 | 0/9: hp 7", "", "0/1",
         "0/9 | 0/2 radiation1 | 0/9", kSame},
        {"treat heals itself and its neighbours", "0/9: hp 1 | 0/9: hp 1 | 0/9: treat 3, hp 8 | 0/9: hp 1 | 0/9: hp 1", "",
         "", "0/1 | 0/4 | 0/9 | 0/4 | 0/1", kSame},
        {"clean leaves what helps and what is fixed", "0/9: clean | 0/9: holds poison 2, holds protect 1, holds threaten 1",
         "", "0/1", "0/9 | 0/9 protect1 threaten1", kSame},
        {"nothing is cleaned on a radiated field", "0/9: clean all, holds poison 2", "", "", kSame, kSame,
         Environment::Radiation},
        {"refresh comes after the attacks", "1/9: refresh | 0/9: refresh, hp 2, holds radiation 1", "0/9: thorns 4", "",
         "1/9 | 0/2 radiation1", "0/8"},
        {"unite counts living compatriots", "0/9: unite 1, country 2 | 0/9 | 0/9: unite 2, hp 6 | 0/9: unite 1 | 0/9: hp 0",
         "", "", "0/9 | 0/9 | 4/9 unite2 | 1/9 unite1 | 0/0", "L25"},
        {"favor returns the roused amount", "0/9: protect 2, holds rouse 1, favor | 0/9: favor", "", "1/2 5000",
         "0/9 protect3 rouse1 | 0/9 protect3", kSame},
        {"no favor for oneself or a leader", "leader 30: protect 1 | 0/9: protect 2, favor", "", "0/1 0/1",
         "0/9 protect3", kSame},
        {"a returned treat heals once for each position", "0/20: treat 2, hp 1 | 0/9: favor | 0/9", "", "1",
         "0/9 | 0/9 | 0/9", kSame},
        {"a returned heal gives the amount cast, not the amount needed", "0/9: heal 5, hp 1 | 0/9: favor, hp 8", "",
         "1/2 1", "0/6 | 0/9", kSame},
        {"a returned lead comes in time for the caster's attack", "1/9: lead 2 | 1/9: favor", "", "1/2 1",
         "3/9 lead2 | 3/9 lead2", "L24"},
        {"a returned clean works at once", "0/9: clean, holds poison 1 | 0/9: favor, holds poison 1", "", "1/2 1",
         "0/9 | 0/9", kSame},
        {"usurping a returned buff gives the copy's own value", "0/9: protect 2, holds rouse 1 | 0/9: favor",
         "0/9: usurp | 0/9: usurp", "1/2 1", "0/9 protect3 rouse1 | 0/9 protect3", "0/9 protect2 | 0/9 protect3"},
        {"blockade and radiation keep a usurper from healing", "0/9: hp 1 | 0/9: treat 2 | 0/9",
         "0/9: usurp, hp 1, holds blockade 1 | 0/9: usurp, hp 1 | 0/9: usurp, hp 1, holds radiation 1", "",
         "0/3 | 0/9 | 0/9", "0/1 blockade1 | 0/3 | 0/1 radiation1"},
        {"usurp takes buffs from the card opposite", "0/9: hp 5, heal 2, lead 1 all, protect 3 all | 0/9: wait 1",
         "0/9: usurp, wait 1, hp 8 | 0/9: usurp, hp 0", "0/1",
         "1/7 protect3 lead1 | 0/9 protect3", "1/9 protect3 lead1 | 0/0"},
    });
}

// Mimic first picks its model and then draws for each copied skill. In the first row the missile
// is cast before protect, although protect is written first, and the model's mimic, died and
// armored skills are not copied. A chaotic mimic takes its model from its own side. Interception
// is settled before anything is copied, so "0/1 1" holds a pick and one chance and no draw for the
// missile. The summoned 2/4 attacks at once and takes the leader to 28.
TEST_F(SkillRules, MimicAndSummon) {
    check({
        {"mimic casts active skills as its own, hostile ones first and for any country", "0/9: mimic | 0/9",
         "0/9: protect 1, missile 2 o4, mimic, heal 1 died, armored 1", "0/1 0/1 1/2", "0/9 | 0/9 protect1", "0/7"},
        {"mimic in chaos copies a friend, who does not intercept", "0/9: mimic, holds chaos 1 | 0/9: intercept, protect 2, wait 1",
         "0/9", "1/2 0/2", "0/9 protect2 chaos1 | 0/9", kSame},
        {"an intercepted mimic copies nothing", "0/9: mimic all", "0/9: intercept, missile 2", "0/1 1", kSame, kSame},
        {"a copy keeps its value and its reach, but not its country", "0/9: mimic", "0/9: missile 1 all o3 | 0/9",
         "0/2", kSame, "0/8 | 0/8"},
        {"mimic without a living model draws nothing", "0/9: mimic", "0/9: hp 0, missile 2", "", kSame, kSame},
        {"a summoned card that is ready acts in the same turn", "0/9: summon 25001", "", "", "0/9 | 2/4", "L28"},
        {"a jammed card, an unknown id and a leader's id summon nothing",
         "0/9: summon 25001, holds jam 1 | 0/9: summon 25777, summon 19999", "", "", kSame, kSame},
    });
}

// clang-format on

TEST_F(SkillRules, MarksAreShownOnlyWhenNew) {
    // The three units cover a mark already held, a dead card and a fresh target. The methods are
    // called directly because a normal turn would record other steps as well.
    deploy("0/9", "0/9: holds blockade 1 | 0/9: hp 0 | 0/9");
    card& caster = *fieldOf(me).unit(0);
    const auto blockade = Skill::create("id='blockade'");
    const auto radiation = Skill::create("id='radiation'");
    const Cast blockading{caster, *blockade};
    const Cast radiating{caster, *radiation};
    const CardBattle& enemy = fieldOf(he);
    // Counts the steps recorded so far. They start at 0 after deploy(), so each later number
    // belongs to the calls above it.
    const auto steps = [] { return std::ssize(game().turnAdvances); };

    enemy.unit(0)->blockade(blockading);
    enemy.unit(1)->blockade(blockading);
    EXPECT_EQ(steps(), 0);
    // A dead card does take the radiation, as the last check shows, but no step is recorded for
    // it. The blockade call on the same card leaves no mark at all.
    enemy.unit(1)->radiation(radiating);
    enemy.leader()->radiation(radiating);
    EXPECT_EQ(steps(), 0);
    enemy.unit(2)->blockade(blockading);
    enemy.unit(2)->radiation(radiating);
    EXPECT_EQ(steps(), 2);
    EXPECT_EQ(summary(he), "0/9 blockade1 | 0/0 radiation1 | 0/9 radiation1 blockade1");
}

TEST_F(SkillRules, RaidLooksOnlyAtTheCountdownOpposite) {
    deploy("", "0/9: wait 1 | 0/9: hp 0");
    // A countdown of 1 opposite is enough to forbid the raid. A dead card with no countdown allows
    // it, and a place beyond the end of the row, here index 2 of two cards, does not.
    EXPECT_FALSE(card::raid(he, 0));
    EXPECT_TRUE(card::raid(he, 1));
    EXPECT_FALSE(card::raid(he, 2));
}

TEST_F(SkillRules, ASummonedCardWaitsHiddenAtTheNextPlaceOfItsRow) {
    deploy("0/9: summon 25001 | 0/9: wait 1", "");
    // Has to be read before the turn, because the summoned card then takes this place and the next
    // free point moves on.
    const Point next = fieldOf(me).lastPoint(CardKind::Unit);
    playTurn(me);
    const card& summoned = *fieldOf(me).unit(2);
    EXPECT_EQ(summoned.faceSprite->position(), next);
    EXPECT_FLOAT_EQ(summoned.faceSprite->scale(), CardBattle::kFieldScale);
    // The card is on the field in the rules at once, but its face stays hidden until the queued
    // Summoned step, checked below, brings it in.
    EXPECT_FALSE(summoned.faceShown);
    EXPECT_TRUE(std::ranges::any_of(game().animationQueue, [&](const FightAdvance* step) {
        return step->actionName == StepAction::Summoned && step->target.get() == &summoned;
    }));
}

// clang-format off

TEST_F(SkillRules, NestedCastsKeepTheirOwnCaster) {
    // A cast set off inside another must use its own caster, place and jam. The assassin stands at
    // index 2, beyond the enemy's two cards, and is still found by the pick 2/3 among three.
    // Missile 1 at all is paid back by the two outer cards, so the caster goes from 9 to 7 and
    // then still casts protect. The card killed by thorns, 1 - 3 = -2, fires its died missile at
    // the enemy: 9 - 1 - 4 = 4. The last row has a jammed leader behind a wall, and the wall's
    // missile works all the same.
    check({
        {"the leader answers an assassin who stands beyond the enemy's row", "0/9 | 0/9 | 3/9: assassinate, crazy 1",
         "leader 30: enfeeble 1 attacked | 0/9", "2/3", "0/9 | 0/9 | 3/9 enfeeble1 crazy1", "L27 | 0/9"},
        {"each payback to a salvo comes from its own card, and the caster then carries on",
         "0/9 | 1/9: missile 1 all, protect 2", "0/9: payback | 0/9: holds jam 1 | 0/9: payback", "1 1 0/2",
         "0/9 protect2 | 1/7", "0/8 | 0/7 jam1 | 0/8"},
        {"a card that thorns kill strikes the enemy", "1/1: missile 4 died | 0/9", "0/9: thorns 3", "0/1",
         "1/-2 | 0/9", "0/4"},
        {"a card that thorns injure casts its own skill", "1/9: missile 4 injured", "0/9: thorns 3", "0/1", "1/6", "0/4"},
        {"a wall casts its own injured skill", "1/9", "leader 30: holds jam 1 | fort 9: wall, missile 2 injured", "0/1",
         "1/7", "F8"},
    });
}

// clang-format on

}  // namespace
}  // namespace kvor

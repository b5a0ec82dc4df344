#include "cards/card.h"
#include "collection/detail/CardDescription.h"
#include "collection/detail/CardDetail.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

using CardPopup = support::GameFixture;

bool sees(const support::Target& target) {
    return target.spot().has_value();
}

TEST_F(CardPopup, SkillSentencesFillTheirGaps) {
    const std::pair<const char*, const char*> cases[] = {
        {"id='heal' n='2'", "Aim at one. Hits the target for 2."},
        {"id='heal' n='3' o='2' all='1'", "Aim at one Vorsk. Hits the target for 3. All."},
        {"id='heal' n='1' attacked='1'", "When attacked, hits the attacker for 1."},
        {"id='heal' n='1' played='1' died='1'", "When played or destroyed, aim at one. Hits the target for 1."},
    };
    for (const auto& [spec, expected] : cases) {
        const auto skill = Skill::create(spec);
        skill->des = " Aim at one[o].#& Hits [attacked] for [n].";
        skill->allDes = " All.";
        EXPECT_EQ(skillSentence(*skill), expected);
    }
    const auto abbreviated = Skill::create("id='heal' n='4' played='1'");
    abbreviated->des = " HP [n] back.";
    EXPECT_EQ(skillSentence(*abbreviated), "When played, HP 4 back.");
}

TEST_F(CardPopup, NamesWhereACardComesFrom) {
    const std::pair<int, const char*> cases[] = {{21004, "Source: battles, draws (common)"},
                                                 {21021, "Source: draws (legendary)"},
                                                 {21023, "Source: upgrading"},
                                                 {21001, "Source: standard issue"}};
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(createDescribeHowToGet(*card::create(id, me)), expected);
    EXPECT_FALSE(CardDetail::create(12345));
}

TEST_F(CardPopup, HoldsOnlyALocalBattleAndListsTheEffectsOnTheFace) {
    signIn();
    Node* battle = showScreen(Node::create(), {}, ScreenKey::Battle);
    const auto live = card::create(21001, me);
    live->upRetainSkill(2, SkillKey::Protect);
    live->createLabelForState(SkillKey::Protect, 2);
    live->upRetainSkill(1, SkillKey::Enfeeble);

    for (const BattleMode mode : {BattleMode::Local, BattleMode::Replay}) {
        game().battleMode = mode;
        CardDetail::open(live, {});
        advance(1);
        EXPECT_EQ(battle->isPaused(), mode == BattleMode::Local);
        EXPECT_TRUE(sees("Takes 2 less damage."));
        EXPECT_FALSE(sees("more damage"));

        tap("Takes 2 less damage.");
        EXPECT_FALSE(sees(support::nodeOf<CardDetail>()));
        EXPECT_FALSE(battle->isPaused());
    }
}

}  // namespace
}  // namespace kvor

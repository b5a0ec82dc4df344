/*
 * Checks how cards and skills behave and how they look on a card's face. Most tests get a card
 * from cardOfKind, which writes an adjusted record into the game's card table and then creates the
 * card from that record's ID. They change the card through its own methods and read the result
 * back from the nodes under faceSprite, found by tag. The skill tests start from a spec string
 * instead, and compare the moments, the description or the steps queued in game().
 */
#include "battle/steps/FightAdvance.h"
#include "cards/card.h"
#include "engine/render/Pictures.h"
#include "engine/render/Texture.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

class Cards : public support::GameFixture {
protected:
    /// A packaged card of the kind, so that its pictures exist, with changes to its record.
    static Ref<card> cardOfKind(int kind, const std::function<void(xmlCard&)>& change = {}) {
        // A copy, so that the edits below reach the table only through set. The table must hold a
        // card of this kind, since the result is dereferenced at once.
        xmlCard record =
            *game().cardTable.findIf([=](const xmlCard& each) { return card::typeOfCard(each.ID) == kind; });
        // Fixed skills and numbers make the expectations independent of the packaged card: a unit
        // has attack 5, HP 10 and cooldown 2 unless the test changes them.
        record.Skill1 = record.Skill2 = record.Skill3 = "";
        record.Attack = 5;
        record.HP = 10;
        record.Cooldown = kind == CardKind::Unit || kind == CardKind::Fort ? 2 : 0;
        if (change)
            change(record);
        // The record has to be stored before create, which is given only the ID. It stays in the
        // table, so a later call in the same test may find it with its earlier changes.
        game().cardTable.set(record.ID, record);
        auto shown = card::create(record.ID, "Tester");
        shown->setCardVisible(true);
        return shown;
    }

    static Node& icon(const card& shown, int tag) {
        return *shown.faceSprite->childByTag(FaceTag::Icons)->childByTag(tag);
    }
};

TEST_F(Cards, ASkillFiresAtItsNamedMomentsOrElseAtItsDefault) {
    // A spec may name several moments, as protect does, and the value need not be a number, as
    // died='x' shows. The last spec names a moment and still expects none.
    const std::pair<const char*, std::vector<int>> cases[]{
        {"id='unite' n='1'", {2}},
        {" id='heal'  n='30' injured='1' ", {7}},
        {"id='protect' attacked='2' played='1", {1, 5}},
        {"id='poison' died='x' colour='red' all", {15}},
        {"id='payback'", {}},
        {"id='unheard' attacked='1'", {}},
    };
    for (const auto& [spec, expected] : cases) {
        // The copy is what gets asked, so the moments must survive Copy as well as parsing.
        const auto skill = Skill::create(spec)->Copy();
        std::vector<int> moments;
        for (int moment = 0; moment <= 15; ++moment) {
            if (skill->isHaveOpportunity(static_cast<cardActedType>(moment)))
                moments.push_back(moment);
        }
        EXPECT_EQ(moments, expected) << spec;
    }
}

TEST_F(Cards, ASkillIsDescribedByMomentNameAndAim) {
    // Renamed so that the expected strings don't hang on the packaged name.
    game().skillTable.find("heal")->Name = "Mend";
    const auto describe = [](const char* spec) { return card::getSkillDecsription(*Skill::create(spec)); };
    EXPECT_EQ(describe("id='heal' attacked='2' o='9'"), "Mend");
    EXPECT_EQ(describe("id='heal' n='3' all='2' o='2' died='1' injured='1'"),
              "[" + text(20002) + text(20004) + "]Mend3(" + text(20008) + text(20010) + ")");
    EXPECT_EQ(describe("id='heal' o='2'"), "Mend(Vorsk)");
    // Here n is not printed as a number, as it is for heal, but appears as a name.
    EXPECT_EQ(describe("id='summon' n='29903'"), "Summon Deck Fighter");
}

TEST_F(Cards, ASkillRecordsAStepForEachAnimation) {
    const auto caster = cardOfKind(CardKind::Unit);
    const auto target = cardOfKind(CardKind::Fort);
    const auto skill = Skill::create("id='protect'");
    skill->animations = {"own", "target", "loop"};
    card::createAnimationNode(*skill, caster, target, {.hasStateLabel = true});
    // A reference to the live list: the second call below appends to it, so its steps are found at
    // 3 and 4.
    const StepList& steps = game().turnAdvances;
    // An assertion that stops the test, because the lines below index the list.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_TRUE(steps[0]->target == caster.get() && steps[0]->focusOnTarget);
    EXPECT_TRUE(steps[1]->target == target.get() && steps[1]->timing == StepTiming::WithPrevious);
    EXPECT_TRUE(steps[2]->kind == animType::Loop && !steps[2]->hasStateLabel);

    // With the Shield key the order turns round: the target's animation is recorded before the
    // caster's own.
    skill->key = SkillKey::Shield;
    card::createAnimationNode(*skill, caster, target);
    EXPECT_EQ(steps[3]->actionName + steps[4]->actionName, "targetown");

    // Empty names record no step, so only the loop remains. Being deferred, it goes to the delayed
    // steps of the current group, and a deferral of 5 comes out as order 6.
    skill->animations = {"", "", "loop"};
    card::createAnimationNode(*skill, caster, target, {.deferral = 5});
    const StepList& waiting = game().delayedSteps[game().stepGroup];
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_TRUE(waiting[0]->kind == animType::Loop && waiting[0]->deferOrder == 6);
    EXPECT_TRUE(!waiting[0]->focusCard && !waiting[0]->focusOnTarget && waiting[0]->target == target.get());
}

TEST_F(Cards, EachKindShowsOnlyItsOwnNumbers) {
    // Each letter stands for a visible number: a for attack, h for HP, c for countdown.
    const std::pair<int, const char*> cases[]{
        {CardKind::Leader, "h"}, {CardKind::Unit, "ahc"}, {CardKind::Fort, "hc"}, {CardKind::Tactic, ""}};
    for (const auto& [kind, expected] : cases) {
        const auto shown = cardOfKind(kind);
        shown->showPlainly();
        const auto letters = [](const Node& attack, const Node& hp, const Node& countdown) {
            return std::string(attack.isVisible() ? "a" : "") + (hp.isVisible() ? "h" : "") +
                   (countdown.isVisible() ? "c" : "");
        };
        EXPECT_EQ(letters(*shown->attackLabel, *shown->hpLabel, *shown->countdownLabel), expected);
        // The icons are checked apart from the labels, so that no icon is left without its number
        // or the reverse.
        EXPECT_EQ(letters(icon(*shown, FaceTag::AttackIcon), icon(*shown, FaceTag::HpIcon),
                          icon(*shown, FaceTag::CountdownIcon)),
                  expected);
    }
}

TEST_F(Cards, StarsShowTheUpgradesStillToCome) {
    struct Case {
        int quality;
        int set;
        int upgrade;
        const char* stars;
    };
    // The string is as long as the rarity, and the stars marked a come last. Rarity 5 in set 10
    // has three of them when UpdateCard is 1, but none when it is 0.
    for (const Case& expected : {Case{4, 20, 1, "bbba"}, Case{4, 40, 1, "bbaa"}, Case{5, 10, 1, "bbaaa"},
                                 Case{5, 10, 0, "bbbbb"}, Case{2, 1, 1, "bb"}}) {
        const auto shown = cardOfKind(CardKind::Unit, [&](xmlCard& record) {
            record.Rarity = expected.quality;
            record.Set = expected.set;
            record.UpdateCard = expected.upgrade;
        });
        // cardOfKind has shown the card already, so stars added again by a second showing would
        // make the string too long.
        shown->setCardVisible(true);
        std::string stars;
        for (const auto& part : shown->faceSprite->childByTag(FaceTag::Icons)->children()) {
            // The sixth character of the picture's name tells the two sorts of star apart.
            if (part->tag() == FaceTag::Star)
                stars += static_cast<Sprite&>(*part).picture().at(5);
        }
        EXPECT_EQ(stars, expected.stars);
    }
}

TEST_F(Cards, SmallFacesKeepStarsAndSkillsReadable) {
    // The card needs a skill here because cardOfKind blanks all three, and the test reads the
    // skill frame.
    const auto shown = cardOfKind(CardKind::Unit, [](xmlCard& record) { record.Skill1 = "id='fly'"; });
    const Node& skills = *shown->faceSprite->childByTag(FaceTag::SkillFrame);
    shown->setScale(0.33f);
    // Times the card's own 0.33, this makes about 0.35, where a star left at 0.8 would shrink to
    // 0.264.
    EXPECT_NEAR(icon(*shown, FaceTag::Star).scale(), 1.0606, 1e-3);
    EXPECT_FLOAT_EQ(skills.scale(), 2.7027028f);
    // Going back to full size must undo the enlargement, not build on it.
    shown->setScale(1);
    EXPECT_FLOAT_EQ(icon(*shown, FaceTag::Star).scale(), 0.8f);
    EXPECT_FLOAT_EQ(skills.scale(), 1);
}

TEST_F(Cards, AHiddenFaceGivesUpItsPicture) {
    const auto shown = cardOfKind(CardKind::Unit);
    // A weak handle doesn't keep the texture alive, so it turns false once the last owner lets go.
    // A strong one here would make the test fail.
    const Weak<engine::Texture> texture = engine::findPicture(shown->image).texture.get();
    shown->setCardVisible(false);
    advance(0.1f);
    EXPECT_FALSE(texture);
}

TEST_F(Cards, StateLabelsLineUpAndLeaveThePictureAlone) {
    const auto shown = cardOfKind(CardKind::Unit);
    const Sprite& face = *shown->faceSprite;
    shown->createLabelForState(SkillKey::Protect, 2);
    // The second value replaces the first and loses its sign: the label is expected to read 13,
    // not 11 or 15.
    shown->createLabelForState(SkillKey::Protect, -13);
    shown->createLabelForState(SkillKey::Blockade, 1);
    shown->setLabelPositon();

    EXPECT_EQ(shown->getRetainSkillValueFromLabel(SkillKey::Protect), 13);
    EXPECT_EQ(face.childByTag(201)->position(), Point(146, 240));
    // The second label sits 50 below the first at the same x.
    EXPECT_EQ(face.childByTag(243)->position(), Point(146, 190));
    // The picture and the icons are children of the same face as the labels, and lining up the
    // labels must not move them.
    EXPECT_EQ(face.childByTag(FaceTag::Picture)->position(), Point(160, 220));
    EXPECT_EQ(face.childByTag(FaceTag::Icons)->position(), Point(0, 0));
}

TEST_F(Cards, ACardForgetsItsBattle) {
    const auto veteran = cardOfKind(CardKind::Unit);
    game().battleKind = BattleKind::Arena;
    // The two calls together are expected to leave the countdown at 3, one above the record's 2.
    veteran->updatePKCooldown();
    veteran->updatePKCooldown();
    veteran->setAppHP(-10);
    veteran->setAttack(-1);
    veteran->setAttackLabel();
    veteran->upRetainSkill(3, SkillKey::Poison);
    veteran->createLabelForState(SkillKey::Poison, 3);
    EXPECT_FALSE(veteran->isAlive());
    EXPECT_EQ(veteran->shownCountdown(), 3);
    EXPECT_EQ(veteran->attackLabel->color(), Colors::Red);

    // Disturbs the labels too, so that clearState has to restore the look of the card and not only
    // its numbers.
    veteran->setCountdownLabel(-3);
    veteran->setOpacity255(0);
    veteran->clearState();
    EXPECT_TRUE(veteran->countdownLabel->isVisible());
    EXPECT_EQ(veteran->hpLabel->opacity(), 255);
    EXPECT_TRUE(veteran->isAlive() && veteran->effects.empty());
    // Back to the values that cardOfKind put in the record.
    EXPECT_EQ(std::tuple(veteran->shownAttack(), veteran->shownHP(), veteran->shownCountdown()),
              std::tuple(5, 10, 2));
    EXPECT_EQ(veteran->getCooldown(), 2);
    EXPECT_EQ(veteran->attackLabel->color(), Colors::White);
    EXPECT_EQ(veteran->getRetainSkillValueFromLabel(SkillKey::Poison), 0);
}

}  // namespace
}  // namespace kvor

/*
 * Fires a card's skills when a moment of battle comes, and carries out poison, death and return.
 * disposeSkillByOpportunity picks the cards, fireSkills runs the matching skills one at a time
 * through the battle screen, and the end of a round then brings the poison damage.
 */
#include <algorithm>

#include "battle/UIFight.h"
#include "battle/rules/BattleRandom.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {

bool card::fiftyPercent() {
    return drawChance() <= kEvenChance;
}

// Draws among the living and counts past the dead: with living cards at 0, 2 and 3, a draw of 1
// gives position 2. With none alive it returns null and leaves index untouched.
card* card::getRandCard(const CardList& cards, int& index) {
    int skipped = drawIndex(static_cast<int>(std::ranges::count_if(cards, &card::isAlive)));
    for (std::size_t position = 0; position < cards.size(); ++position) {
        if (cards[position]->isAlive() && skipped-- == 0) {
            index = static_cast<int>(position);
            return cards[position];
        }
    }
    return nullptr;
}

void card::disposeSkillByOpportunity(const std::string& side, cardActedType moment, int index, CardType type) {
    const CardBattle& field = fieldOf(side);
    // An index of -1 means every card of the side, and type is then ignored.
    if (index != -1) {
        if (card* single = field.getCardByTypeAndIndex(type, index))
            single->fireSkills(moment, index);
        return;
    }
    for (card* each : field.getAllCard())
        each->fireSkills(moment, index);
}

void card::fireSkills(cardActedType moment, int index) {
    for (const auto& skill : skills) {
        // The moment of poison is when its victims suffer; the skill itself works after a hit.
        if (!skill->isHaveOpportunity(moment) || skill->key == SkillKey::Poison)
            continue;
        game().attackIndex = index;
        if (auto* battle = findScreen<UIFight>())
            battle->AttackSkillBase(*this, {&skill, 1}, UIFight::Forced::Yes);
    }
    if (moment == cardActedType::RoundEnd)
        sufferPoison();
}

// Unlike fireSkills, it passes poison on too and leaves attackIndex alone.
void card::answerMoment(cardActedType moment) {
    for (const auto& skill : skills) {
        if (!skill->isHaveOpportunity(moment))
            continue;
        if (auto* battle = findScreen<UIFight>())
            battle->answerWith(*this, skill);
    }
}

void card::sufferPoison() {
    const int damage = getRetainSkillValue(SkillKey::Poison);
    if (damage <= 0)
        return;
    // Must come before dead, which does nothing until deadFlag has been renewed.
    setAppHP(-damage);
    auto& bite =
        recordStep(make<FightAdvance>(StepAction::Blank, this, StepTiming::WithPrevious, animType::Target));
    bite.source = this;
    bite.hpDelta = -damage;
    lostBloodAnimation(-damage);
    dead();
    if (!isLeader() && drawsResurrection())
        revive();
}

void card::dead(int deferral) {
    if (isAlive())
        return;
    answerMoment(cardActedType::Died);
    recordDeath(deferral);
}

bool card::drawsResurrection() const {
    // A radiated card draws in vain. Ordinary hits and missiles test in other orders, and so draw differently.
    return has(SkillKey::Resurrection) && !isAlive() && fiftyPercent() && !holds(SkillKey::Radiation);
}

void card::revive(int deferral) {
    const Skill& resurrection = *getSkillByName(SkillKey::Resurrection);
    const int hp = std::min(resurrection.value, tableHP);
    deadFlag = false;
    deathRecorded = false;
    // Recorded before hpDelta changes, because the step needs the rise from the present value.
    // Resurrection 4 on a card of 10 that stands at -2 gives a step of 6 and then an hpDelta of
    // -6.
    createAnimationNode(resurrection, this, this, {.hpDelta = hp - getCurAppHP(), .deferral = deferral});
    hpDelta = hp - tableHP;
}

}  // namespace kvor

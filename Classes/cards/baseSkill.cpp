/*
 * Creates the effects that skills leave on cards and decides when they end. The constructor takes
 * duration and type from the skill table; clear later resets, keeps or ends the effect, and its
 * answer tells the caller whether to keep the object.
 */
#include "cards/baseSkill.h"

#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr int kLastsOneRound = 1;
constexpr int kLastsTwoRounds = 2;

}  // namespace

bool isCleanable(const xmlSkill& record) {
    return static_cast<eEffectType>(record.BuffType) == eEffectType::Harmful && record.IsClear == 0;
}

std::unique_ptr<baseSkill> baseSkill::createRetain(SkillKey key) {
#define KVOR_CREATE_RETAINED(name, text, moment) \
    case SkillKey::name: return std::make_unique<retain##name>();
    switch (key) {
        KVOR_SKILLS(KVOR_CREATE_RETAINED)
        case SkillKey::None: break;
    }
#undef KVOR_CREATE_RETAINED
    return nullptr;
}

baseSkill::baseSkill(SkillKey skillKey) : key(skillKey) {
    if (const xmlSkill* record = game().skillTable.find(skillKeyText(key))) {
        durationKind = record->BuffTurn;
        effectType = static_cast<eEffectType>(record->BuffType);
        cleanable = isCleanable(*record);
    }
}

bool baseSkill::clear(clearModel model, card& owner, ExpiryPass pass) {
    if (model == clearModel::Reset) {
        value = 0;
        return true;
    }
    if (outlasts(pass))
        return true;
    // Passes a change, not a total: an effect that added 2 hands over -2. The exchange zeroes the
    // record, so the change is undone only once.
    owner.setAttack(-std::exchange(attackChange, 0));
    value = 0;
    owner.removeLabelForState(key);
    return false;
}

bool baseSkill::outlasts(ExpiryPass pass) {
    // Changes the effect as it answers: the first expiry pass of whatever sort turns two rounds
    // into one, and the next ordinary pass ends it.
    if (durationKind == kLastsTwoRounds) {
        durationKind = kLastsOneRound;
        return true;
    }
    // Ordinary passes end duration 1, the others the duration of their own number. Duration 4
    // outlasts Ordinary and AfterOwnTurn and ends in AfterEnemyTurn; duration 0 matches no pass
    // and stays.
    return durationKind != (pass == ExpiryPass::Ordinary ? kLastsOneRound : static_cast<int>(pass));
}

}  // namespace kvor

#pragma once

#include <memory>

#include "cards/Skill.h"

namespace kvor {

/// Whether the skill "clean" removes the effect that this record describes.
bool isCleanable(const xmlSkill& record);

enum class clearModel { Reset = 0, Expire = 1 };

/// The passes in which the end of a round offers effects their expiry. An effect whose duration (the
/// skill table's BuffTurn) is 3, 4 or 5 ends in the pass of that number.
enum class ExpiryPass { Ordinary = 0, AfterOwnTurn = 3, AfterEnemyTurn = 4, AfterAnyTurn = 5 };

/// What a skill leaves on a card for a while. The card owns at most one for each skill.
class baseSkill {
public:
    /// Null for `SkillKey::None`.
    static std::unique_ptr<baseSkill> createRetain(SkillKey key);
    virtual ~baseSkill() = default;

    /// Answers whether the effect stays. When it does not, the caller takes it off the owner.
    bool clear(clearModel model, card& owner, ExpiryPass pass);
    int getValue() const { return value; }

    const SkillKey key;
    int value = 0;
    int attackChange = 0;  ///< What the effect has added to its card's attack; undone when it expires.
    int durationKind = 0;
    eEffectType effectType = eEffectType::None;
    bool cleanable = false;  ///< The skill "clean" removes it.

protected:
    explicit baseSkill(SkillKey skillKey);

private:
    bool outlasts(ExpiryPass pass);
};

#define KVOR_RETAINED_SKILL(name, text, moment)       \
    class retain##name final : public baseSkill {     \
    public:                                           \
        retain##name() : baseSkill(SkillKey::name) {} \
    };
KVOR_SKILLS(KVOR_RETAINED_SKILL)
#undef KVOR_RETAINED_SKILL

}  // namespace kvor

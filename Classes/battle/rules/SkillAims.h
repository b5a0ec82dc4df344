#pragma once

#include <vector>

#include "battle/rules/Targets.h"
#include "cards/card.h"

namespace kvor {

/// How a skill that is aimed at cards finds them, what it does to one, and how that card may answer.
struct SkillAim {
    SkillKey key;
    /// Payback for the hostile skills, favor for the friendly ones.
    SkillKey answer;
    /// What a single target must be; without filters, any living card of the row.
    std::vector<eFitType> filters{};
    /// Passes over the cards left of the caster, which have acted already.
    bool skipsCardsThatActed = false;
    /// Gives the card that was hit, or null when the skill was not allowed.
    card* (*hit)(card& target, const Cast& cast) = nullptr;
    /// Whether the skill, sent back, could affect its living caster; only then is the answer shown.
    bool (*worksOnCaster)(const card& caster) = nullptr;

    bool isHostile() const { return answer == SkillKey::Payback; }
};

/// Null for the skills that are not aimed.
const SkillAim* findSkillAim(SkillKey key);

}  // namespace kvor

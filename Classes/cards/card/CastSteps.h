#pragma once

#include "battle/steps/FightAdvance.h"
#include "cards/Skill.h"

namespace kvor {

/// The order in which deferred steps play: a skill that hits all shows every hit at once, then every number,
/// then every death. Those that are "counted" play one by one, `GlobalData::stepCounter` being added.
namespace Deferral {
inline constexpr int Hit = 100;
inline constexpr int Number = 101;
inline constexpr int Death = 102;
inline constexpr int CountedUsurp = 101;
inline constexpr int CountedUsurpedBuff = 102;
inline constexpr int CountedRevival = 103;
}  // namespace Deferral

inline int deferralIfAll(const Skill& skill, int deferral) {
    return skill.all ? deferral : 0;
}

/// The details of a skill's main steps, which play together when it hits all.
inline StepDetails hitSteps(const Skill& skill, StepDetails details = {}) {
    if (skill.all) {
        details.timing = StepTiming::WithPrevious;
        details.deferral = Deferral::Hit;
    }
    return details;
}

}  // namespace kvor

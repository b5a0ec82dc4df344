#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cards/CardTypes.h"

namespace kvor {

/// The actions that the step player knows by name; any other names an armature.
namespace StepAction {
inline constexpr const char* Blank = "blank";
inline constexpr const char* LostBlood = "lostBlood";  ///< Followed by the signed amount.
inline constexpr const char* Death = "death";
inline constexpr const char* LeaderDeath = "death2";
inline constexpr const char* Explosions = "GameOver";
inline constexpr const char* Summoned = "summon2";
inline constexpr const char* Resurrection = "resurrection";
inline constexpr const char* Countdown = "time";
inline constexpr const char* Missile = "missile";
inline constexpr const char* Crush = "crush";
}  // namespace StepAction

enum class StepTiming { WithPrevious = 1, AfterPrevious = 2 };

/// What the steps of one skill show besides its animations, and when.
struct StepDetails {
    StepTiming timing = StepTiming::AfterPrevious;
    int hpDelta = 0;
    int attackDelta = 0;
    int shownValue = 0;
    bool hasStateLabel = false;
    int deferral = 0;  ///< Not 0: the steps wait until the skill has hit all its targets, and sort by this.
};

/// One visible event of a battle turn. The rules record it, and the step player shows it later.
class FightAdvance : public engine::RefCounted {
public:
    FightAdvance() = default;
    FightAdvance(std::string action, card* playedOn, StepTiming when, animType slot);

    bool isDamageNumber() const { return actionName.starts_with(StepAction::LostBlood); }
    /// The signed amount of a damage number.
    int damageNumber() const;
    /// In seconds of the battle clock.
    float duration() const;

    float startTime = 0;
    std::string actionName;
    engine::Weak<card> target;     ///< The card it plays on; without one the step only moves the view.
    engine::Weak<card> source;     ///< The card that caused it.
    engine::Weak<card> other;      ///< Where bullets and missiles fly.
    engine::Weak<card> focusCard;  ///< The card that the view and the red frame follow.
    int countdownDelta = 0;
    int hpDelta = 0;
    int attackDelta = 0;
    int shownValue = 0;  ///< For the state label, when neither HP nor attack changes.
    StepTiming timing = StepTiming::WithPrevious;
    animType kind = animType::Own;
    std::string skillName;
    bool hasStateLabel = false;
    int deferOrder = 0;
    bool focusOnTarget = false;
};

using StepList = std::vector<engine::Ref<FightAdvance>>;

/// Appends a step to those of the turn or, with a deferral, to those that wait for the end of the skill.
FightAdvance& recordStep(const engine::Ref<FightAdvance>& step, int deferral = 0);

}  // namespace kvor

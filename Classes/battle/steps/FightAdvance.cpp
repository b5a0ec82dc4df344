/*
 * Builds the steps of a battle turn, works out how long one lasts, and files it either with the
 * turn's steps or with those held back for the current step group.
 */
#include "battle/steps/FightAdvance.h"

#include "cards/card.h"
#include "core/GlobalData.h"
#include "engine/animation/ArmatureCache.h"

namespace kvor {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kDamageNumberSeconds = 0.6f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kExplosionsSeconds = 2;

}  // namespace

FightAdvance::FightAdvance(std::string action, card* playedOn, StepTiming when, animType slot)
    : actionName(std::move(action)), target(playedOn), timing(when), kind(slot) {}

int FightAdvance::damageNumber() const {
    // Needs a name that passes isDamageNumber: "lostBlood-3" loses its prefix and gives -3, while
    // a bare prefix gives 0.
    return std::atoi(actionName.substr(std::strlen(StepAction::LostBlood)).c_str());
}

float FightAdvance::duration() const {
    if (isDamageNumber())
        return kDamageNumberSeconds;
    if (actionName == StepAction::Explosions)
        return kExplosionsSeconds;
    const bool flies = actionName == StepAction::Missile || actionName == StepAction::Crush;
    // A missile whose armature has 30 frames lasts 0.7 + 30 / 60 = 1.2 seconds.
    return (flies ? kFlightSeconds : 0) + static_cast<float>(armatureFrameCount(actionName)) / kFramesPerSecond;
}

FightAdvance& recordStep(const Ref<FightAdvance>& step, int deferral) {
    GlobalData& state = game();
    // Kept on the step because sortAnimationArray sorts and groups by it later.
    step->deferOrder = deferral;
    (deferral == 0 ? state.turnAdvances : state.delayedSteps[state.stepGroup]).push_back(step);
    return *step;
}

}  // namespace kvor

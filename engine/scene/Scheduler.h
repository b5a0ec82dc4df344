#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Activity;

/// Gives time to the nodes in the scene: each tick runs all actions, then all updates, then all timers.
/// What is started during a tick gets its first time in the next one.
class Scheduler : public RefCounted {
public:
    /// A scheduler that the director's drives for as long as it lives, so both time scales apply.
    static Ref<Scheduler> create();

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    void tick(float seconds);
    std::uint64_t tickCount() const { return tickCount_; }
    /// Drives the activity until it has nothing to do here.
    void enlist(Activity& activity);

private:
    std::vector<Ref<Activity>> activities_;
    std::vector<Weak<Scheduler>> dependents_;
    std::uint64_t tickCount_ = 0;
    float timeScale_ = 1;
};

}  // namespace engine

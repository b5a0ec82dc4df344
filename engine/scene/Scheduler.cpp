#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Activity.h"
#include "engine/scene/Director.h"

namespace engine {

Ref<Scheduler> Scheduler::create() {
    auto scheduler = make<Scheduler>();
    director().scheduler().dependents_.emplace_back(scheduler);
    return scheduler;
}

void Scheduler::enlist(Activity& activity) {
    // One that went to another scheduler and came back between two ticks is still listed.
    if (std::find(activities_.begin(), activities_.end(), &activity) == activities_.end())
        activities_.emplace_back(&activity);
}

void Scheduler::tick(float seconds) {
    ++tickCount_;
    seconds *= timeScale_;

    // By index, up to the present ends: callbacks add to both lists.
    const std::size_t count = activities_.size();
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, dependents = dependents_.size(); i < dependents; ++i) {
        if (Scheduler* dependent = dependents_[i])
            dependent->tick(seconds);
    }
    for (const auto phase : {&Activity::advanceActions, &Activity::advanceUpdate, &Activity::advanceTimers}) {
        for (std::size_t i = 0; i < count; ++i)
            (*activities_[i].*phase)(*this, seconds);
    }

    std::erase_if(activities_, [this](const Ref<Activity>& activity) { return !activity->settle(*this); });
    std::erase(dependents_, nullptr);
}

}  // namespace engine

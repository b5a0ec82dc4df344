/*
 * Keeps one list of callbacks per event name and runs them in the order they were added, before
 * post returns.
 */
#include "engine/scene/NotificationCentre.h"

#include <algorithm>

#include "engine/base/Immortal.h"

namespace engine {

void NotificationCentre::addObserver(const std::string& name, Callback<RefCounted*> callback) {
    auto& observers = observers_[name];
    std::erase_if(observers, [](const Observer& observer) { return !*observer; });
    const RefCounted* target = callback.target();
    // The first callback of a target stays and a later one is dropped. Callbacks without a target
    // skip this test, so they can be added repeatedly.
    if (target &&
        std::ranges::any_of(observers, [target](const Observer& each) { return each->target() == target; }))
        return;
    observers.push_back(std::make_shared<Callback<RefCounted*>>(std::move(callback)));
}

// Only empties the callback, which a post under way sees too; adding an observer sweeps the empty ones out.
void NotificationCentre::removeObserver(const RefCounted* target, const std::string& name) {
    for (const Observer& observer : observers_[name]) {
        if (observer->target() == target)
            *observer = {};
    }
}

void NotificationCentre::removeAllObservers(const RefCounted* target) {
    // The names come from the map itself, so removeObserver's lookup inserts nothing while this
    // loop runs.
    for (const auto& entry : observers_)
        removeObserver(target, entry.first);
}

void NotificationCentre::post(const std::string& name, RefCounted* object) {
    // A copy, because a callback may add observers and so reallocate the list; those added wait
    // for the next post.
    const std::vector<Observer> present = observers_[name];
    for (const Observer& observer : present)
        (*observer)(object);
}

NotificationCentre& notifications() {
    return immortal<NotificationCentre>();
}

}  // namespace engine

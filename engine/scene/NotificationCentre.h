#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

/// Delivers named events at once to their observers. An observer is its callback's target, held weakly.
class NotificationCentre {
public:
    /// A target observes a name once; the callback receives the posted object, which may be null.
    void addObserver(const std::string& name, Callback<RefCounted*> callback);
    void removeObserver(const RefCounted* target, const std::string& name);
    void removeAllObservers(const RefCounted* target);
    void post(const std::string& name, RefCounted* object = nullptr);

private:
    using Observer = std::shared_ptr<Callback<RefCounted*>>;

    std::map<std::string, std::vector<Observer>> observers_;
};

NotificationCentre& notifications();

}  // namespace engine

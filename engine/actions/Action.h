#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Something that happens to one node over time. The node that runs it owns it; it runs on one node at a time.
class Action : public RefCounted {
public:
    explicit Action(float duration) : duration_(duration) {}

    float duration() const { return duration_; }

    /// Called each time the action begins, so also once per repetition.
    virtual void start(Node& /*target*/) {}
    /// Sets the state for `progress`, which runs from 0 to exactly 1.
    virtual void apply(Node& target, float progress) = 0;
    /// Sets the state for the time since the start. Actions made of others override it, as they may be endless.
    virtual void seek(Node& target, double elapsed) {
        apply(target, elapsed < duration_ ? static_cast<float>(elapsed / duration_) : 1.f);
    }

private:
    float duration_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// The actions and timers of one node. The node owns it; so does a scheduler while it has work to drive.
/// Callbacks may start and stop anything, so what is stopped is only marked, and swept out by `settle`.
class Activity : public RefCounted {
public:
    explicit Activity(Node& node) : node_(&node) {}
    /// The node is being destroyed.
    void orphan();

    void addAction(Ref<Action> action, int tag);
    void stopAction(const Action* action);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    int actionCount() const;

    void setUpdating(bool updating);
    void startTimer(Node::TimerKey key, Callback<float> callback, const Timing& timing);
    void stopTimer(Node::TimerKey key);
    bool hasTimer(Node::TimerKey key) const;
    void stopAllTimers();

    void setScheduler(Scheduler* scheduler);
    /// Joins the scheduler when the node is in the scene and there is something to do.
    void wake();

    void advanceActions(const Scheduler& driver, float seconds);
    void advanceUpdate(const Scheduler& driver, float seconds);
    void advanceTimers(const Scheduler& driver, float seconds);
    /// Ends a tick. False when the driver is to let go of this activity.
    bool settle(const Scheduler& driver);

private:
    struct Run {
        Ref<Action> action;  ///< Null once stopped.
        int tag;
        std::uint64_t addedInTick;
        double elapsed = 0;
        bool started = false;
    };
    struct Timer {
        Node::TimerKey key;
        Callback<float> callback;
        float interval;
        float untilCall;
        int callsLeft;  ///< 0 once stopped.
        std::uint64_t addedInTick;
        float sinceCall = 0;
    };

    Scheduler& scheduler() const;
    bool hasWork() const;
    bool runsUnder(const Scheduler& driver) const;
    void advanceRun(std::size_t index, float seconds);
    static void advanceTimer(Timer& timer, float seconds);

    Node* node_;
    Ref<Scheduler> ownScheduler_;
    Weak<Scheduler> enlistedWith_;
    std::vector<Run> runs_;
    std::vector<Timer> timers_;
    std::optional<std::uint64_t> updatingSinceTick_;
};

}  // namespace engine

/*
 * Advances a node's actions, update call and timers on behalf of one scheduler at a time. Adding
 * work enlists the activity with that scheduler, and settling removes what has ended and says
 * whether anything is left to drive. Stopping only marks an entry, because an action or callback
 * may stop others while the lists are being walked. Work remembers the tick it was added in and
 * does not advance during it, so it is not charged for time before it existed.
 */
#include "engine/scene/Activity.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// Frame times do not add up exactly; without this, one second could take 31 frames of 1/30.
constexpr float kTimeTolerance = 1e-4f;

// The director's count, so that it still means the same after a node changes its scheduler.
std::uint64_t currentTick() {
    return director().scheduler().tickCount();
}

}  // namespace

void Activity::orphan() {
    node_ = nullptr;
    ownScheduler_ = nullptr;
    runs_.clear();
    timers_.clear();
}

void Activity::addAction(Ref<Action> action, int tag) {
    // Adding an action that is already running restarts it instead of running it twice.
    stopAction(action);
    runs_.push_back({std::move(action), tag, currentTick()});
    wake();
}

void Activity::stopAction(const Action* action) {
    for (Run& run : runs_) {
        if (run.action == action)
            run.action = nullptr;
    }
}

void Activity::stopAllActions() {
    for (Run& run : runs_)
        run.action = nullptr;
}

Action* Activity::actionByTag(int tag) const {
    const auto found = std::ranges::find_if(runs_, [tag](const Run& run) { return run.action && run.tag == tag; });
    return found == runs_.end() ? nullptr : found->action.get();
}

int Activity::actionCount() const {
    return static_cast<int>(std::ranges::count_if(runs_, [](const Run& run) { return run.action != nullptr; }));
}

void Activity::setUpdating(bool updating) {
    // Asking again while updates are on keeps the first tick, so repeated requests do not put the
    // update off.
    if (!updating)
        updatingSinceTick_.reset();
    else if (!updatingSinceTick_)
        updatingSinceTick_ = currentTick();
    wake();
}

void Activity::startTimer(Node::TimerKey key, Callback<float> callback, const Timing& timing) {
    for (Timer& timer : timers_) {
        if (timer.callsLeft == 0 || timer.key != key)
            continue;
        // Keeps the time already waited: with 0.4 left of 1 second, a new interval of 2 leaves
        // 1.4. The callback and the number of calls stay as they were.
        timer.untilCall += timing.interval - timer.interval;
        timer.interval = timing.interval;
        return;
    }
    timers_.push_back({key, std::move(callback), timing.interval, timing.delay.value_or(timing.interval),
                       timing.calls, currentTick()});
    wake();
}

void Activity::stopTimer(Node::TimerKey key) {
    for (Timer& timer : timers_) {
        if (timer.key == key)
            timer.callsLeft = 0;
    }
}

bool Activity::hasTimer(Node::TimerKey key) const {
    return std::ranges::any_of(timers_,
                               [key](const Timer& timer) { return timer.callsLeft != 0 && timer.key == key; });
}

void Activity::stopAllTimers() {
    updatingSinceTick_.reset();
    for (Timer& timer : timers_)
        timer.callsLeft = 0;
}

void Activity::setScheduler(Scheduler* scheduler) {
    ownScheduler_ = scheduler;
    wake();
}

Scheduler& Activity::scheduler() const {
    return ownScheduler_ ? *ownScheduler_ : director().scheduler();
}

bool Activity::hasWork() const {
    // A paused node still counts as having work, so it stays enlisted. Stopped entries count too
    // until they are erased, which is why settling erases before it asks.
    return node_ && node_->isRunning() && (!runs_.empty() || !timers_.empty() || updatingSinceTick_);
}

void Activity::wake() {
    // Work given to a node that is not running is kept, but needs another wake once the node runs.
    if (!hasWork() || enlistedWith_ == &scheduler())
        return;
    enlistedWith_ = &scheduler();
    enlistedWith_->enlist(*this);
}

bool Activity::runsUnder(const Scheduler& driver) const {
    // Asked again before each step, since the step before may have paused the node or moved it to
    // another scheduler.
    return node_ && node_->isRunning() && !node_->isPaused() && enlistedWith_ == &driver;
}

void Activity::advanceActions(const Scheduler& driver, float seconds) {
    for (std::size_t i = 0; i < runs_.size() && runsUnder(driver); ++i) {
        if (runs_[i].action && runs_[i].addedInTick != currentTick())
            advanceRun(i, seconds);
    }
}

// By index: the action may start others, which moves the runs.
void Activity::advanceRun(std::size_t index, float seconds) {
    Action& action = *runs_[index].action;
    const double elapsed = runs_[index].elapsed += seconds;
    const bool finishing = elapsed + kTimeTolerance >= action.duration();
    if (!std::exchange(runs_[index].started, true))
        action.start(*node_);
    // The last step gets the exact duration, so the final state does not depend on frame times.
    action.seek(*node_, finishing ? action.duration() : elapsed);
    if (finishing)
        runs_[index].action = nullptr;
}

void Activity::advanceUpdate(const Scheduler& driver, float seconds) {
    if (updatingSinceTick_ && *updatingSinceTick_ != currentTick() && runsUnder(driver))
        node_->update(seconds);
}

void Activity::advanceTimers(const Scheduler& driver, float seconds) {
    for (std::size_t i = 0; i < timers_.size() && runsUnder(driver); ++i) {
        if (timers_[i].callsLeft != 0 && timers_[i].addedInTick != currentTick())
            advanceTimer(timers_[i], seconds);
    }
}

void Activity::advanceTimer(Timer& timer, float seconds) {
    timer.sinceCall += seconds;
    timer.untilCall -= seconds;
    if (timer.untilCall > kTimeTolerance)
        return;
    // Keeping the remainder stops drift; calls that a long frame skipped are not made up.
    timer.untilCall += timer.interval;
    // With an interval of 1 and 0.02 left, a frame of 0.05 leaves 0.97. With a full second left, a
    // frame of 2.5 would leave -0.5, so the wait begins again at 1.
    if (timer.untilCall <= 0)
        timer.untilCall = timer.interval;
    // A negative count never runs out. Counting comes before the callback, so a timer on its last
    // call is already over and the callback can start a new one under the same key.
    if (timer.callsLeft > 0)
        --timer.callsLeft;
    timer.callback(std::exchange(timer.sinceCall, 0.f));
}

bool Activity::settle(const Scheduler& driver) {
    // Another scheduler has taken over, so this one lets go and leaves the entries alone.
    if (enlistedWith_ != &driver)
        return false;
    std::erase_if(runs_, [](const Run& run) { return !run.action; });
    std::erase_if(timers_, [](const Timer& timer) { return timer.callsLeft == 0; });
    if (hasWork())
        return true;
    enlistedWith_ = nullptr;
    return false;
}

}  // namespace engine

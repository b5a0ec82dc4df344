/*
 * Builds actions out of other actions: one after another, side by side, repeated or eased. All but
 * the ease are driven by elapsed time and remember how far they have come, so that a part is
 * started when its turn comes and is brought to its end even when a frame jumps past it. They need
 * a start before the first seek, and times that do not run backwards until the next start. As
 * parts keep state of their own, one action should not be put into two combinations that run at
 * once.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

using Actions = std::vector<Ref<Action>>;

/// An action made of others, which it drives by time rather than by progress.
class Combination : public Action {
public:
    using Action::Action;

    // The way in for an ease, which knows only progress: 0.5 of a sequence of 4 seconds seeks 2
    // seconds.
    void apply(Node& target, float progress) final { seek(target, progress * duration()); }
};

class Sequence final : public Combination {
public:
    Sequence(float duration, Actions parts) : Combination(duration), parts_(std::move(parts)) {}

    void start(Node& /*target*/) override {
        current_ = 0;
        currentBegan_ = 0;
        currentStarted_ = false;
    }

    void seek(Node& target, double elapsed) override {
        // One call may pass several parts. With parts of 0.1, 0 and 0.3 seconds, a first seek to
        // 0.2 finishes the first, runs the instant one and puts the third at 0.1. Parts behind an
        // endless one do not get their turn.
        while (current_ < parts_.size()) {
            Action& part = *parts_[current_];
            if (!std::exchange(currentStarted_, true))
                part.start(target);
            const float partEnds = currentBegan_ + part.duration();
            if (elapsed < partEnds) {
                part.seek(target, elapsed - currentBegan_);
                return;
            }
            // The state moves on before the part gets its end, so a callback that leads back here
            // finds the sequence already past this part.
            ++current_;
            currentBegan_ = partEnds;
            currentStarted_ = false;
            part.seek(target, part.duration());
        }
    }

private:
    Actions parts_;
    std::size_t current_ = 0;
    float currentBegan_ = 0;
    bool currentStarted_ = false;
};

class Together final : public Combination {
public:
    Together(float duration, Actions parts) : Combination(duration), parts_(std::move(parts)) {}

    void start(Node& target) override {
        // Below zero, so that parts without duration still pass the test in `seek` once.
        reached_ = -1;
        for (Action* part : parts_)
            part->start(target);
    }

    void seek(Node& target, double elapsed) override {
        const double before = std::exchange(reached_, elapsed);
        for (Action* part : parts_) {
            // A part of 0.2 seconds seen at 0.15, 0.25 and 0.35 gets 0.15, then its end at 0.2,
            // then nothing more.
            if (before < part->duration())
                part->seek(target, std::min<double>(elapsed, part->duration()));
        }
    }

private:
    Actions parts_;
    double reached_ = -1;
};

class Repeat final : public Combination {
public:
    static constexpr int kEndless = std::numeric_limits<int>::max();

    Repeat(float duration, Ref<Action> part, int times)
        : Combination(duration), part_(std::move(part)), times_(times) {}

    void start(Node& /*target*/) override {
        done_ = 0;
        roundStarted_ = false;
    }

    void seek(Node& target, double elapsed) override {
        const double round = part_->duration();
        while (done_ < times_) {
            if (!std::exchange(roundStarted_, true))
                part_->start(target);
            // The total is rounded to a float and may fall just short of the rounds added up, so
            // reaching it finishes the last round too.
            if (elapsed < round * (done_ + 1) && elapsed < duration()) {
                // For an endless part, infinity times 0 would not be a number, so the first round
                // does without the product.
                part_->seek(target, done_ == 0 ? elapsed : elapsed - round * done_);
                return;
            }
            ++done_;
            roundStarted_ = false;
            // With rounds of 0.5 seconds, a jump to 1.2 ends two rounds here and then puts the
            // third at 0.2.
            part_->seek(target, round);
            // What takes no time is repeated once a frame.
            if (round == 0 && times_ == kEndless)
                return;
        }
    }

private:
    Ref<Action> part_;
    int times_;
    int done_ = 0;
    bool roundStarted_ = false;
};

class PowerEase final : public Action {
public:
    // The base is initialised first, so the duration is read before the part is moved away.
    PowerEase(Ref<Action> part, float exponent)
        : Action(part->duration()), part_(std::move(part)), exponent_(exponent) {}

    void start(Node& target) override { part_->start(target); }
    // The ends 0 and 1 stay where they are for a positive exponent. In between, an exponent of 2
    // turns 0.5 into 0.25, and one of 0.5 turns it into about 0.71.
    void apply(Node& target, float progress) override { part_->apply(target, std::pow(progress, exponent_)); }

private:
    Ref<Action> part_;
    float exponent_;
};

}  // namespace

Ref<Action> sequence(Actions actions) {
    // Null entries are dropped, so a caller may leave a part out by passing null.
    std::erase(actions, nullptr);
    float total = 0;
    // Added in the same order and precision as in `Sequence::seek`, so the total meets the end of
    // the last part exactly.
    for (const Action* action : actions)
        total += action->duration();
    return make<Sequence>(total, std::move(actions));
}

Ref<Action> together(Actions actions) {
    std::erase(actions, nullptr);
    float longest = 0;
    for (const Action* action : actions)
        longest = std::max(longest, action->duration());
    return make<Together>(longest, std::move(actions));
}

Ref<Action> repeat(Ref<Action> action, int times) {
    // With zero or fewer times the action takes no time and its part is not even started.
    const float total = times > 0 ? action->duration() * static_cast<float>(times) : 0;
    return make<Repeat>(total, std::move(action), times);
}

Ref<Action> forever(Ref<Action> action) {
    return make<Repeat>(std::numeric_limits<float>::infinity(), std::move(action), Repeat::kEndless);
}

Ref<Action> easeIn(Ref<Action> action, float rate) {
    // A rate above 1 starts slowly and ends fast; it must be positive. `easeOut` takes the inverse
    // and so does the opposite.
    return make<PowerEase>(std::move(action), rate);
}

Ref<Action> easeOut(Ref<Action> action, float rate) {
    return make<PowerEase>(std::move(action), 1 / rate);
}

}  // namespace engine::act

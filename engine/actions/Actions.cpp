/*
 * Makes the basic actions out of small functions. Those that depend on the node's state read it at
 * each start and get back a step function that holds the starting values; the others have one
 * fixed step. The step receives the progress and sets the node accordingly, so a frame that comes
 * late or is left out does no harm to the end result. An action of the first kind has to be
 * started before it is applied.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <random>

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// An action made of one function, which at each start looks at the node and returns what to do for a progress.
template <class Begin>
class Change final : public Action {
public:
    // A negative time counts as none, and the action then goes straight to progress 1.
    Change(float seconds, Begin begin) : Action(std::max(seconds, 0.f)), begin_(std::move(begin)) {}

    // Each start looks at the node afresh, so a repeated `moveBy` goes on from where the last
    // round left it. The step is built in place because a lambda with captures cannot be assigned.
    void start(Node& target) override { step_.emplace(begin_(target)); }
    void apply(Node& /*target*/, float progress) override { (*step_)(progress); }

private:
    Begin begin_;
    std::optional<std::invoke_result_t<Begin, Node&>> step_;
};

template <class Begin>
Ref<Action> change(float seconds, Begin begin) {
    return make<Change<Begin>>(seconds, std::move(begin));
}

/// An action that does not depend on how it found the node.
template <class Step>
class Effect final : public Action {
public:
    Effect(float seconds, Step step) : Action(std::max(seconds, 0.f)), step_(std::move(step)) {}

    void apply(Node& target, float progress) override { step_(target, progress); }

private:
    Step step_;
};

template <class Step>
Ref<Action> effect(float seconds, Step step) {
    return make<Effect<Step>>(seconds, std::move(step));
}

Point lerp(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// The step keeps a reference to the node, so it may be used only while the node lives.
auto scaling(Node& node, Point to) {
    return [&node, from = Point{node.scaleX(), node.scaleY()}, to](float progress) {
        const Point scale = lerp(from, to, progress);
        // A node may override the uniform setter alone.
        if (scale.x == scale.y) {
            node.setScale(scale.x);
        } else {
            node.setScaleX(scale.x);
            node.setScaleY(scale.y);
        }
    };
}

auto turning(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

auto fading(Node& node, float from, float to) {
    // The cast cuts off the fraction: halfway from 0 to 255 gives 127. At progress 1 the
    // interpolation is exact and the target itself is set.
    return [&node, from, to](float progress) { node.setOpacity(static_cast<int>(std::lerp(from, to, progress))); };
}

auto filling(Node& node, std::optional<float> from, float to) {
    auto* timer = dynamic_cast<ProgressTimer*>(&node);
    // Without a given start the timer's own percentage is used. On a node of another type the step
    // does nothing.
    return [timer, start = from.value_or(timer ? timer->percentage() : 0), to](float progress) {
        if (timer)
            timer->setPercentage(std::lerp(start, to, progress));
    };
}

/// Displaces a node on top of whatever else moves it meanwhile.
class Displacement {
public:
    explicit Displacement(Node& node) : node_(node), base_(node.position()), last_(base_) {}

    // Whatever moved the node since the last call goes into the base. From 100, an offset of 10
    // sets 110; if something else then moves the node to 115, the base becomes 105, and an offset
    // of 20 sets 125.
    void set(Point offset) {
        base_ += node_.position() - last_;
        last_ = base_ + offset;
        node_.setPosition(last_);
    }

private:
    Node& node_;
    Point base_;
    Point last_;
};

Point jitter(Size strength) {
    // Shared by all shakes and not seeded, so each run of the program draws the same series.
    static std::minstd_rand generator;
    // Whole steps in both directions: a width of 2.7 gives -2 to 2. The strength must not be
    // negative, as the distribution needs its bounds in order.
    std::uniform_int_distribution<int> across(-static_cast<int>(strength.width), static_cast<int>(strength.width));
    std::uniform_int_distribution<int> up(-static_cast<int>(strength.height), static_cast<int>(strength.height));
    return {across(generator), up(generator)};
}

}  // namespace

// The start is read when the action begins, not when it is made, so in a sequence it sets out from
// where the part before it ended. It sets absolute positions and overrides other moves, unlike
// `moveBy`.
Ref<Action> moveTo(float seconds, Point position) {
    return change(seconds, [position](Node& node) {
        return [&node, from = node.position(), position](float progress) {
            node.setPosition(lerp(from, position, progress));
        };
    });
}

Ref<Action> moveBy(float seconds, Point offset) {
    return change(seconds, [offset](Node& node) {
        return [moved = Displacement(node), offset](float progress) mutable { moved.set(offset * progress); };
    });
}

Ref<Action> shake(float seconds, Size strength) {
    return change(seconds, [strength](Node& node) {
        return [moved = Displacement(node), strength](float progress) mutable {
            // The zero offset at the end takes the last jitter off again, while other moves made
            // during the shake remain.
            moved.set(progress < 1 ? jitter(strength) : Point{});
        };
    });
}

Ref<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return change(seconds, [degrees](Node& node) {
        const float from = std::fmod(node.rotation(), 360.f);
        const float turn = degrees - from;
        // Goes the shorter way round. From 350 to 10 the turn would be -340, so the target becomes
        // 370, which looks the same and is only 20 away. The rotation may thus end outside 0 to
        // 360; the remainder above brings it back at the next start. Only one full turn is taken
        // off, so the target should itself lie within one.
        const float shorterWay = std::abs(turn) > 180 ? degrees - std::copysign(360.f, turn) : degrees;
        return turning(node, from, shorterWay);
    });
}

Ref<Action> rotateBy(float seconds, float degrees) {
    // The angle is not reduced, so 720 really spins the node twice.
    return change(seconds, [=](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

Ref<Action> fadeIn(float seconds) {
    return change(seconds, [](Node& node) { return fading(node, 0, 255); });
}

Ref<Action> fadeOut(float seconds) {
    return change(seconds, [](Node& node) { return fading(node, 255, 0); });
}

Ref<Action> fadeTo(float seconds, int opacity) {
    return change(seconds, [opacity](Node& node) {
        return fading(node, static_cast<float>(node.opacity()), static_cast<float>(opacity));
    });
}

Ref<Action> animate(std::vector<std::string> pictures, float secondsPerPicture) {
    // Counted here, because the list is moved away in the next statement.
    const auto count = static_cast<float>(pictures.size());
    return effect(count * secondsPerPicture, [pictures = std::move(pictures), count](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || pictures.empty())
            return;
        // With 4 pictures, progress 0.5 picks index 2. Progress 1 would give 4, one past the end,
        // and is held at 3. The check above keeps an empty list from getting here.
        const std::string& due = pictures[static_cast<std::size_t>(std::min(progress * count, count - 1))];
        // Several frames usually fall on one picture, and it is set only when it changes.
        if (sprite->picture() != due)
            sprite->setPicture(due);
    });
}

Ref<Action> progressTo(float seconds, float percentage) {
    return change(seconds, [=](Node& node) { return filling(node, std::nullopt, percentage); });
}

Ref<Action> progressFromTo(float seconds, float from, float to) {
    return change(seconds, [=](Node& node) { return filling(node, from, to); });
}

Ref<Action> tween(float seconds, Callback<float> apply) {
    return effect(seconds, [apply = std::move(apply)](Node&, float progress) { apply(progress); });
}

Ref<Action> delay(float seconds) {
    // Does nothing to the node; its duration alone holds up what follows in a sequence.
    return effect(seconds, [](Node&, float) {});
}

Ref<Action> show() {
    // With no duration the first seek already gives progress 1, so the step runs once per start.
    // The other instant actions below work the same way.
    return effect(0, [](Node& node, float) { node.setVisible(true); });
}

Ref<Action> hide() {
    return effect(0, [](Node& node, float) { node.setVisible(false); });
}

Ref<Action> removeSelf() {
    return effect(0, [](Node& node, float) { node.removeFromParent(); });
}

Ref<Action> call(Callback<Node*> callback) {
    return effect(0, [callback = std::move(callback)](Node& node, float) { callback(&node); });
}

Ref<Action> callAfter(float seconds, Callback<Node*> callback) {
    // The callback comes in the first frame that reaches the end of the delay, so it may be late
    // by a part of a frame.
    return sequence({delay(seconds), call(std::move(callback))});
}

}  // namespace engine::act

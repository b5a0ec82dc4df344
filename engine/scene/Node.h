#pragma once

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ordinal.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;
class Scheduler;

inline constexpr int kNoTag = -1;

/// An optional point that can be written `{x, y}`.
struct OptionalPoint : std::optional<Point> {
    constexpr OptionalPoint() = default;
    constexpr OptionalPoint(Point point) : optional(point) {}
    constexpr OptionalPoint(Arithmetic auto x, Arithmetic auto y) : optional(Point{x, y}) {}
};

/// Where and how `Node::add` puts a child. What is left out stays as the child has it.
struct Placement {
    OptionalPoint at{};
    OptionalPoint anchor{};
    std::optional<float> scale{};
    std::optional<Color> color{};
    std::optional<Ordinal> z{};
    std::optional<Ordinal> tag{};
};

/// Whether a removed node also loses its actions and timers, and those of its descendants.
enum class Cleanup : bool { No, Yes };

struct Timing {
    static constexpr int kForever = -1;

    float interval = 0;            ///< 0 is every frame.
    std::optional<float> delay{};  ///< Before the first call; one interval when left out.
    int calls = kForever;
};

/// An element of the scene graph. A node owns its children, its actions and its timers.
class Node : public RefCounted {
public:
    static Ref<Node> create();
    Node();
    ~Node() override;

    // The tree. Children are drawn by z-order, then in the order they came; negative z is behind the parent.

    /// Takes the child away from a former parent, without clean-up. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, Ordinal z);
    void addChild(Node* child, Ordinal z, Ordinal tag);

    /// `title_ = add(Label::create(...), {.at = {20, 94}, .anchor = Anchor::Left, .z = 1});`
    template <class T>
    T* add(const Ref<T>& child, const Placement& placement = {}) {
        place(child, placement);
        return child;
    }
    void place(Node* child, const Placement& placement);

    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(Ordinal tag, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    Node* parent() const;
    const std::vector<Ref<Node>>& children() const;
    /// The first child with the tag, when it is a `T`.
    template <class T = Node>
    T* childByTag(Ordinal tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    int tag() const;
    void setTag(Ordinal tag);
    int zOrder() const;
    void setZOrder(Ordinal z);

    // Placement. Rotation is in degrees, clockwise.

    Point position() const;
    virtual void setPosition(Point position);
    void setPositionX(float x);
    void setPositionY(float y);
    float scale() const;
    float scaleX() const;
    float scaleY() const;
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float rotation() const;
    virtual void setRotation(float degrees);
    Point anchor() const;
    virtual void setAnchor(Point anchor);
    /// When set, `position` is that of the bottom-left corner; the anchor only centres scale and rotation.
    void setPlacedByCorner(bool byCorner);
    virtual Size contentSize() const;
    virtual void setContentSize(Size size);
    float width() const { return contentSize().width; }
    float height() const { return contentSize().height; }

    /// The content's bounds in the parent's space.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;
    Point toWorldSpace(Point local) const;
    Point toNodeSpace(Point world) const;
    /// Whether a point of the window lies on the content as it is drawn.
    bool containsWorldPoint(Point world) const;

    // Appearance.

    bool isVisible() const;
    virtual void setVisible(bool visible);
    /// Visible, and so is every ancestor.
    bool isVisibleInTree() const;
    int opacity() const;
    virtual void setOpacity(int opacity);
    Color color() const;
    virtual void setColor(Color color);
    /// Whether children are multiplied by this node's opacity or colour. Off by default.
    void setCascadeOpacity(bool cascade);
    void setCascadeColor(bool cascade);

    // Life in the scene. Overrides call the base.

    bool isRunning() const;
    virtual void onEnter();
    virtual void onExit();
    /// Stops the actions and timers of this node and its descendants.
    virtual void cleanup();

    // Actions. They start when the node is in the running scene.

    Action* runAction(const Ref<Action>& action, Ordinal tag = kNoTag);
    void stopAction(Action* action);
    void stopActionByTag(Ordinal tag);
    void stopAllActions();
    Action* actionByTag(Ordinal tag) const;
    int runningActionCount() const;

    // Timers. A timer is known by its member function, which takes the elapsed seconds or nothing.

    virtual void update(float /*seconds*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Scheduling a running timer again only changes its interval.
    template <class T, class Method>
    void schedule(Method T::*method, const Timing& timing = {}) {
        startTimer(timerKey(method), {static_cast<T*>(this), method}, timing);
    }
    template <class T, class Method>
    void scheduleOnce(Method T::*method, float delay) {
        schedule(method, {.delay = delay, .calls = 1});
    }
    template <class T, class Method>
    void unschedule(Method T::*method) {
        stopTimer(timerKey(method));
    }
    template <class T, class Method>
    bool isScheduled(Method T::*method) const {
        return hasTimer(timerKey(method));
    }
    void unscheduleAll();

    /// Holds this node's own actions and timers; its children go on.
    void pause();
    void resume();
    bool isPaused() const;

    /// Lets another scheduler than the director's drive this node's own actions and timers.
    void setScheduler(Scheduler* scheduler);

    // Drawing.

    virtual void visit(Renderer& renderer);

protected:
    virtual void draw(Renderer& /*renderer*/) {}

private:
    using TimerKey = std::array<char, sizeof(void (Node::*)())>;

    template <class Member>
    static TimerKey timerKey(Member member) {
        static_assert(sizeof(Member) == sizeof(TimerKey));
        TimerKey key;
        std::memcpy(key.data(), &member, key.size());
        return key;
    }

    Node* findChild(int tag) const;
    void startTimer(TimerKey key, Callback<float> callback, const Timing& timing);
    void stopTimer(TimerKey key);
    bool hasTimer(TimerKey key) const;
};

}  // namespace engine

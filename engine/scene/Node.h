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
class Activity;
class Renderer;
class Scheduler;
struct Transform;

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

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first child with the tag, when it is a `T`.
    template <class T = Node>
    T* childByTag(Ordinal tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    int tag() const { return tag_; }
    void setTag(Ordinal tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(Ordinal z);

    // Placement. Rotation is in degrees, clockwise.

    Point position() const { return position_; }
    virtual void setPosition(Point position);
    void setPositionX(float x);
    void setPositionY(float y);
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float rotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    Point anchor() const { return anchor_; }
    virtual void setAnchor(Point anchor);
    /// When set, `position` is that of the bottom-left corner; the anchor only centres scale and rotation.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }
    virtual Size contentSize() const;
    virtual void setContentSize(Size size);
    float width() const { return contentSize().width; }
    float height() const { return contentSize().height; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    /// The content's bounds in the parent's space.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;
    Point toWorldSpace(Point local) const;
    Point toNodeSpace(Point world) const;
    /// Whether a point of the window lies on the content as it is drawn.
    bool containsWorldPoint(Point world) const;

    // Appearance.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// Visible, and so is every ancestor.
    bool isVisibleInTree() const;
    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity);
    Color color() const { return color_; }
    virtual void setColor(Color color);
    /// Whether children are multiplied by this node's opacity or colour. Off by default.
    void setCascadeOpacity(bool cascade) { cascadesOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadesColor_ = cascade; }

    // Life in the scene. Overrides call the base.

    bool isRunning() const { return running_; }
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

    /// Holds this node's own actions and timers; its children go on. Entering the scene resumes.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Lets another scheduler than the director's drive this node's own actions and timers.
    void setScheduler(Scheduler* scheduler);

    // Drawing.

    virtual void visit(Renderer& renderer);

protected:
    /// Draws the children and, among them, the node itself, in the node's space. Override it to clip them.
    virtual void drawTree(Renderer& renderer);
    virtual void draw(Renderer& /*renderer*/) {}

private:
    friend class Activity;
    friend class Director;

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
    void insertByZOrder(Ref<Node> child);
    void leaveScene();
    Activity& activity();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Ref<Activity> activity_;  ///< Made on demand: most nodes never have an action or a timer.
    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ : 1 = true;
    bool placedByCorner_ : 1 = false;
    bool cascadesOpacity_ : 1 = false;
    bool cascadesColor_ : 1 = false;
    bool running_ : 1 = false;
    bool leaving_ : 1 = false;
    bool paused_ : 1 = false;
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

enum class Direction { Horizontal, Vertical };

/// A window onto a larger container that is dragged, flung and springs back at its ends. It is placed
/// by its bottom-left corner and listens at priority 0 without swallowing; touches may also be handed to it.
///
/// The content offset is the container's position. A vertical view shows its top at `minOffset()` and
/// its bottom at `maxOffset()`; a horizontal one shows its left end at `maxOffset()`.
class ScrollView : public Layer {
public:
    /// The container keeps its size and starts at offset (0, 0); without one, an empty node is made.
    static Ref<ScrollView> create(Size viewSize, Direction direction, Node* container = nullptr);
    ScrollView(Size viewSize, Direction direction, Node* container = nullptr);

    /// What scrolls is added to this node.
    Node* container() const { return container_; }
    Direction direction() const { return direction_; }
    Size viewSize() const { return viewSize_; }
    /// The content size is the container's.
    Size contentSize() const override;
    void setContentSize(Size size) override;

    Point contentOffset() const;
    /// Moves at once, and exactly there even when that is out of range.
    void setContentOffset(Point offset);
    /// View size less content size: above the maximum when the content is smaller than the view.
    Point minOffset() const;
    Point maxOffset() const { return maxOffset_; }
    void setMaxOffset(Point offset) { maxOffset_ = offset; }
    /// Shows the top or the left end.
    void scrollToStart();
    /// Moves the content along the view's direction, as far as its range allows.
    void scrollBy(float distance);

    bool viewContains(Point world) const;
    /// Whether no scroll view around the node clips it away at this point of the window.
    static bool isExposed(const Node& node, Point world);
    /// Whether the current touch has travelled far enough to be a drag rather than a tap.
    bool isDragging() const { return gesture_ && gesture_->dragging; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    bool wheelTurned(Point location, float notches) override;
    void onExit() override;

protected:
    void drawTree(Renderer& renderer) override;
    virtual void didScroll() {}
    virtual void didPress(const Touch& /*touch*/) {}
    virtual void didTap(const Touch& /*touch*/) {}

    /// The part of a point that lies in the view's direction.
    float along(Point point) const { return direction_ == Direction::Horizontal ? point.x : point.y; }
    void moveTo(float offset);
    /// The nearest offset at which the content can rest; short content rests at the start.
    float clamped(float offset) const;

private:
    struct Gesture {
        int touchId = 0;
        Point start;
        Point last;
        bool dragging = false;
        float travelThisFrame = 0;
    };

    bool isTracking(const Touch& touch) const { return gesture_ && gesture_->touchId == touch.id; }
    void drag(float distance);
    void animate(float seconds);
    void glide(float seconds);

    Size viewSize_;
    Direction direction_;
    Ref<Node> container_;
    Point maxOffset_;
    std::optional<Gesture> gesture_;
    float velocity_ = 0;
};

}  // namespace engine

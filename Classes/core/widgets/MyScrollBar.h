#pragma once

#include "core/Engine.h"

namespace engine {
class ScrollView;
}

namespace kvor {

/// Shows which part of a vertical list is in view, and hides a second after the list comes to rest.
/// Its position is the centre of its track. The list is watched, not owned.
class MyScrollBar : public Node {
public:
    static Ref<MyScrollBar> create(Node* thumb, Node* track, Size size);
    /// The game's usual bar, bound to a list.
    static Ref<MyScrollBar> createFor(ScrollView* list, Size size = {10, 410});

    MyScrollBar(Node* thumb, Node* track, Size size);

    void setTableview(ScrollView* list);
    void update(float seconds) override;

private:
    void setPercentage(float visibleShare);
    float thumbPositionFor(float offset) const;

    Node* thumb_;
    Node* track_;
    Weak<ScrollView> list_;
    float lastOffset_ = 0;
    float idleSeconds_ = 0;
};

}  // namespace kvor

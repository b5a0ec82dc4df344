#include "engine/widgets/TouchGroup.h"

#include "engine/widgets/LayoutButton.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr int kTouchPriority = 0;

bool takesTouchAt(const LayoutButton& button, Point world) {
    return button.isEnabled() && button.isTouchEnabled() && button.containsWorldPoint(world) &&
           ScrollView::isExposed(button, world);
}

bool takesTouchAt(const ScrollView& panel, Point world) {
    return ScrollView::isExposed(panel, world);
}

template <class Widget>
Widget* uppermostAt(Node& node, Point world) {
    if (!node.isVisible())
        return nullptr;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (auto* found = uppermostAt<Widget>(**child, world))
            return found;
    }
    auto* widget = dynamic_cast<Widget*>(&node);
    return widget && takesTouchAt(*widget, world) ? widget : nullptr;
}

}  // namespace

TouchGroup::TouchGroup() {
    listenToTouches(kTouchPriority, Swallow::Yes);
}

void TouchGroup::nameWidget(const std::string& name, Node* widget) {
    widgets_[name] = widget;
}

bool TouchGroup::ccTouchBegan(const Touch& touch) {
    releaseWidgets(touch);
    if (!isVisibleInTree())
        return false;
    touchId_ = touch.id;
    pressedButton_ = uppermostAt<LayoutButton>(*this, touch.location);
    if (pressedButton_)
        pressedButton_->setSelected(true);
    else if (auto* panel = uppermostAt<ScrollView>(*this, touch.location); panel && panel->ccTouchBegan(touch))
        draggedPanel_ = panel;
    return pressedButton_ || draggedPanel_;
}

void TouchGroup::ccTouchMoved(const Touch& touch) {
    if (touch.id != touchId_)
        return;
    if (pressedButton_)
        pressedButton_->setSelected(takesTouchAt(*pressedButton_, touch.location));
    if (draggedPanel_)
        draggedPanel_->ccTouchMoved(touch);
}

void TouchGroup::ccTouchEnded(const Touch& touch) {
    if (touch.id != touchId_)
        return;
    if (draggedPanel_)
        draggedPanel_->ccTouchEnded(touch);
    LayoutButton* button = pressedButton_;
    releaseWidgets(touch);
    if (button && takesTouchAt(*button, touch.location))
        button->activate();
}

void TouchGroup::ccTouchCancelled(const Touch& touch) {
    if (touch.id == touchId_)
        releaseWidgets(touch);
}

Node* TouchGroup::findWidget(const std::string& name) const {
    const auto found = widgets_.find(name);
    return found == widgets_.end() ? nullptr : found->second.get();
}

void TouchGroup::releaseWidgets(Touch touch) {
    touch.id = touchId_;
    if (LayoutButton* button = std::exchange(pressedButton_, nullptr))
        button->setSelected(false);
    if (ScrollView* panel = std::exchange(draggedPanel_, nullptr))
        panel->ccTouchCancelled(touch);
}

}  // namespace engine

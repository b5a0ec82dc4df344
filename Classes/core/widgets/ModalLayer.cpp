/*
 * Hands the touches of a popup on to its controls. At its start a touch is offered to every live,
 * enabled control, and those that accept it are kept in `touched_` to receive the moves and the
 * end. The end then leads to `onControlReleased` or, if no control had accepted, to
 * `onBackgroundTapped`. `touched_` is emptied before the controls hear of an end or a
 * cancellation, so their handlers already find the touch finished.
 */
#include "core/widgets/ModalLayer.h"

#include <utility>

namespace kvor {

ModalLayer::ModalLayer(Ordinal touchPriority) {
    listenToTouches(touchPriority, Swallow::Yes);
}

void ModalLayer::close() {
    removeFromParent();
}

LayerColor* ModalLayer::dim(int opacity) {
    return add(LayerColor::create(Colors::Black, opacity));
}

void ModalLayer::forwardTouchesTo(Layer* control, Forward how) {
    // Just behind the popup, which swallows: the control never hears of a touch twice.
    control->setTouchPriority(touchPriority() + 1);
    // Drops controls that have died and any earlier entry for this one, so registering again
    // changes `how` instead of offering each touch twice.
    std::erase_if(controls_, [control](const Control& known) { return !known.layer || known.layer == control; });
    controls_.push_back({control, how});
}

Menu* ModalLayer::addMenu(Node& parent, const Placement& placement, Forward how) {
    Menu* menu = parent.add(Menu::create(), placement);
    forwardTouchesTo(menu, how);
    return menu;
}

bool ModalLayer::isTouchOnControl() const {
    return !touched_.empty();
}

bool ModalLayer::ccTouchBegan(const Touch& touch) {
    // Cancels what is left of a touch whose end never came. The qualified name keeps a subclass's
    // override from running here.
    ModalLayer::ccTouchCancelled(touch);
    // Loops run over copies, because a control's handler may add controls.
    for (const Control& control : std::vector(controls_)) {
        if (control.layer && control.layer->isTouchEnabled() && control.layer->ccTouchBegan(touch))
            touched_.push_back(control);
    }
    // Accepted even when no control wants it; otherwise the end would not arrive for
    // `onBackgroundTapped`.
    return true;
}

void ModalLayer::ccTouchMoved(const Touch& touch) {
    for (const Control& control : std::vector(touched_)) {
        if (control.layer)
            control.layer->ccTouchMoved(touch);
    }
}

void ModalLayer::ccTouchEnded(const Touch& touch) {
    if (!isTouchOnControl()) {
        onBackgroundTapped(touch);
        return;
    }
    bool released = false;
    for (const Control& control : std::exchange(touched_, {})) {
        // The layer is checked for each control, because the handler of an earlier one may have
        // destroyed it.
        if (control.layer && release(control, touch))
            released = true;
    }
    if (released)
        onControlReleased();
}

void ModalLayer::ccTouchCancelled(const Touch& touch) {
    for (const Control& control : std::exchange(touched_, {})) {
        if (control.layer)
            control.layer->ccTouchCancelled(touch);
    }
}

bool ModalLayer::wheelTurned(Point /*location*/, float /*notches*/) {
    return isTouchEnabled();
}

bool ModalLayer::release(const Control& control, const Touch& touch) {
    // Lets a finger slide from one menu item to another before lifting. If the new press is
    // refused there is nothing to end, and the control does not count as released.
    if (control.how == Forward::OnRelease) {
        control.layer->ccTouchCancelled(touch);
        if (!control.layer->ccTouchBegan(touch))
            return false;
    }
    control.layer->ccTouchEnded(touch);
    return true;
}

void bounceIn(Node& panel, float startScale, float stretch) {
    panel.setScale(startScale);
    panel.runAction(act::sequence({
        act::scaleTo(0.2f * stretch, 1.1f),
        act::scaleTo(0.1f * stretch, 0.9f),
        act::scaleTo(0.1f * stretch, 1),
    }));
}

}  // namespace kvor

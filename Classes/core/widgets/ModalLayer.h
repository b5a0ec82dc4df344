#pragma once

#include <vector>

#include "core/Engine.h"

namespace kvor {

/// Base of the popups: it swallows every touch and passes it on to its own menus, tables and switches.
/// A subclass that overrides a touch handler calls this one too.
class ModalLayer : public Layer {
public:
    explicit ModalLayer(Ordinal touchPriority);

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    /// The popup's own lists are asked first; those beneath it stay where they are.
    bool wheelTurned(Point location, float notches) override;

    /// Removes the popup.
    void close();

protected:
    enum class Forward {
        AsItComes,
        /// For menus: the press is cancelled at its end and offered anew where the finger was lifted.
        OnRelease,
    };

    /// Darkens the screen with a black layer, which lies behind the children added after it.
    LayerColor* dim(int opacity);

    /// From now on the control gets its touches from this popup alone. Every control is offered each
    /// touch, and gets the rest of those that it accepts. Controls are watched, not owned.
    void forwardTouchesTo(Layer* control, Forward how = Forward::AsItComes);
    /// Adds a menu at the origin of `parent` and forwards touches to it.
    Menu* addMenu(Node& parent, const Placement& placement = {}, Forward how = Forward::AsItComes);

    /// Whether a control accepted the touch under way. False again after `ccTouchEnded`.
    bool isTouchOnControl() const;

    /// A touch has ended and a control has been given that end.
    virtual void onControlReleased() {}
    /// A touch that no control accepted has ended.
    virtual void onBackgroundTapped(const Touch& /*touch*/) {}

private:
    struct Control {
        Weak<Layer> layer;
        Forward how;
    };

    static bool release(const Control& control, const Touch& touch);

    std::vector<Control> controls_;
    std::vector<Control> touched_;
};

/// The opening bounce of a popup's panel: from `startScale` over 1.1 and 0.9 to 1 in 0.4 s times `stretch`.
void bounceIn(Node& panel, float startScale = 0.1f, float stretch = 1);

}  // namespace kvor

#pragma once

#include "engine/widgets/MenuItem.h"

namespace engine {

/// A button of a layout file. Its `TouchGroup` presses it; the callback runs when the touch ends on it.
class LayoutButton : public MenuItem {
public:
    /// A focused button keeps its pressed look.
    void setFocused(bool focused);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Lets touches pass without changing the look.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    void setSelected(bool selected) override;

private:
    bool focused_ = false;
    bool touchEnabled_ = true;
};

}  // namespace engine

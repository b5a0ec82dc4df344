/*
 * Mixes the focus into every selection change, so that releasing a focused button leaves it
 * pressed.
 */
#include "engine/widgets/LayoutButton.h"

namespace engine {

void LayoutButton::setFocused(bool focused) {
    focused_ = focused;
    setSelected(false);
}

void LayoutButton::setSelected(bool selected) {
    MenuItem::setSelected(selected || focused_);
}

}  // namespace engine

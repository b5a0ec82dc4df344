#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

/// Base of the sweep's popups: a plate with a close button that bounces in over the darkened screen.
class SweepPanel : public ModalLayer {
protected:
    SweepPanel(Size size, Point centre, Ordinal touchPriority);

    /// Removes the popup and frees its pictures.
    void OnClose();

    Layer* panel;  ///< Window-sized; carries the plate and the menu.
    Node* plate;
    Menu* menu;
};

}  // namespace kvor

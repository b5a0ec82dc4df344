#pragma once

#include "core/Resources.h"
#include "core/widgets/ModalLayer.h"

namespace kvor {

/// The frame of the login gifts and the attendance calendar. A touch outside it closes the popup.
class RewardPopup : public ModalLayer {
public:
    bool ccTouchBegan(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    enum class Z { Frame = 0, Panels = 1, Controls = 2, Shades = 3 };

    RewardPopup(eResources sheets, const char* titlePicture);

    /// A point given from the frame's centre.
    static Point inFrame(Point offset);

private:
    eResources sheets_;
    Node* frame_;
};

}  // namespace kvor

#pragma once

#include "home/bars/CornerInfo.h"

namespace kvor {

/// The money and fragment bar at the top of the card screens. It takes no touches.
class TopBarInfo : public CornerInfo {
public:
    static Ref<TopBarInfo> create();
    bool init();

    void ChangeFragment(int from, int to, int order);

    void onEnter() override;
    void onExit() override;

private:
    void followFragments();

    Label* fragmentLabel_ = nullptr;
};

}  // namespace kvor

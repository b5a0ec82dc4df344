#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

/// A popup of card management over a dark veil; it keeps the choosers' pictures loaded.
class UICardManageCardSelect : public ModalLayer {
public:
    UICardManageCardSelect();

    void onExit() override;

    Callback<> onClosed;
};

}  // namespace kvor

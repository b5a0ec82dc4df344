#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

class CCard;

/// The first-recharge offer: its reward card, and the way to the recharge dialog.
class CFirstChargeNotice : public ModalLayer {
public:
    /// Null when the layout cannot be loaded.
    static Ref<CFirstChargeNotice> create();
    CFirstChargeNotice();
    bool init();

    void onEnter() override;
    void onExit() override;

private:
    void buildCard(Point position);
    void onBtnRecharge();
    void onBackgroundTapped(const Touch& touch) override;

    CCard* card_ = nullptr;
};

}  // namespace kvor

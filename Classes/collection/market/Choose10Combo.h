#pragma once

#include "core/records/MarketRecords.h"
#include "core/widgets/ModalLayer.h"

namespace kvor {

/// Offers one draw or ten. A touch beside its background closes it.
class Choose10Combo : public ModalLayer {
public:
    static constexpr int kSceneTag = 46;

    /// The tags of the buttons.
    enum Choice { OneDraw = 0, MultiDraw = 1, Close = 9 };

    static Ref<Choose10Combo> create();
    Choose10Combo();

    /// Builds the dialog. Every button calls back with itself and leaves the closing to the opener.
    void InitData(int pool, Payment payment, const MenuCallback& onButton);

    bool ccTouchBegan(const Touch& touch) override;
    void onExit() override;

private:
    void buildButtons(const MenuCallback& onButton);
    void buildPrices(const TDrawCard& pool, Payment payment);
    /// Returns the picture of the currency, which follows the price.
    Node* addPrice(int price, Payment payment, float fromCentre);

    Layer* content_ = nullptr;
    Node* background_ = nullptr;
};

}  // namespace kvor

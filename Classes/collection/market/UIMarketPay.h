#pragma once

#include "core/ScreenKey.h"
#include "core/records/MarketRecords.h"
#include "core/widgets/ModalLayer.h"

namespace kvor {

/// The recharge dialog. It only places orders: the gold arrives with the game server's confirmation.
class UIMarketPay : public ModalLayer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Recharge;
    static constexpr int kItems = 6;
    /// Stands in for the server's code when the price list has no product for the item.
    static constexpr int kNoProduct = -1;

    static Ref<UIMarketPay> create();
    UIMarketPay();

    /// Shows and registers the dialog, unless it is open.
    static void open();
    /// Items count from 1. Null for one that the server does not offer.
    static TCharge* findItem(int item);
    static void showOrderFailure(int code);

    void onEnter() override;
    void onExit() override;

private:
    void buildFrame();
    void buildButtons();
    static Ref<Node> createButtonImage(const TCharge& item);

    void OnBtnPay(MenuItem* button);
    void OnTempPlayerPay(MenuItem* button);
    static void GoPay();
    void onBackgroundTapped(const Touch& touch) override;

    Layer* content_ = nullptr;
    Node* background_ = nullptr;
};

}  // namespace kvor

#pragma once

#include <optional>

#include "collection/produce/CardTrades.h"
#include "collection/produce/TwoSlotPage.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The page that turns copies of a card into the next card of its line. When copies are lacking it buys one
/// for fragments first.
class UICardManageUpgrade : public TwoSlotPage {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Upgrade;

    static Ref<UICardManageUpgrade> create();
    bool init();

    /// Runs the top bar from the player's money to `newMoney`, and from `fragmentsBefore` to the player's.
    void ShowMoneyEarned(int newMoney, std::optional<int> fragmentsBefore);
    /// Keeps the upgrade, and applies it when its animation ends or the page leaves.
    void updateCardSuccess(const CardUpgrade& upgrade);
    void applyKeptUpgrade();
    void updateCardError(int code);

    void refreshCardArray() override;
    void onExit() override;

private:
    void onDroppedOnArea(card& dropped, Point at) override;
    bool allowsCardDetail() const override;
    void onTransformed() override;

    void buildPrices();
    void showPrices();
    void menusureCallBack();
    void requestUpgrade(const card& chosen, int copies);

    Weak<card> chosen_;  ///< The source card, until it has been upgraded.
    std::optional<CardUpgrade> keptUpgrade_;
    Label* priceLabel_ = nullptr;
    Node* copyCostRow_ = nullptr;
    Label* copyCostLabel_ = nullptr;
};

}  // namespace kvor

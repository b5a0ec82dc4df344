#pragma once

#include <set>

#include "collection/strip/CardStripPage.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The page that sells cards for fragments. The choice is kept in the player's `cardToSell` and outlasts the page.
class UICardManageSell : public CardStripPage {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Sale;

    static Ref<UICardManageSell> create();
    bool init();

    /// The sold cards have already left the player.
    void sellSuccess();
    /// Slides in a counter that runs from this amount to what the player has by then.
    void ShowFragmentEarned(int fragmentsBefore);

    void refreshCardArray() override;

private:
    CardList areaCards() const override;
    void onDroppedOnArea(card& dropped, Point at) override;
    void onDroppedOnStrip(card& dropped) override;

    void buildPricePanel();
    void showSaleArea();
    void setMoneyLabel();
    CardList quickAddCandidates() const;
    void menuQuickAddCallBack();
    void menuSureToSellCallBack();

    CardArray area_;           ///< The first chosen copy of each card.
    std::set<int> takenBack_;  ///< Ids that quick add leaves alone for the rest of the visit.
    Label* priceLabel_ = nullptr;
    MenuItem* sellButton_ = nullptr;
};

}  // namespace kvor

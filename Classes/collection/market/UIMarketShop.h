#pragma once

#include <map>

#include "collection/market/Prices.h"

namespace kvor {

/// The market's item shop: a column for each of the goods, which are bought through `UIQuickBuy`.
class UIMarketShop : public Layer {
public:
    static Ref<UIMarketShop> create();
    bool init();

    // Each does nothing where the page has no such label.
    void SetLimitDisplay(Goods goods, int left);
    void SetPriceDisplay(Goods goods, int gold, int money);
    void SetEnergyDisplay();
    void SetPKPointsDisplay();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    /// What is shown of one kind of goods. The page owns the nodes.
    struct Column {
        Node* frame = nullptr;
        Label* status = nullptr;
        Label* leftToday = nullptr;
        PriceTag goldPrice;
        PriceTag moneyPrice;
    };

    void addColumn(const TShopping& goods, float x);
    void addHighlight(Point at);
    Label* addLimitLine(const TShopping& goods, Point at);
    PriceTag addBuyButton(const TShopping& goods, Payment payment, Point at);
    void showStock(Goods goods, int captionText, int stock, int maximum);

    std::map<Goods, Column> columns_;
    Menu* menu_ = nullptr;
};

}  // namespace kvor

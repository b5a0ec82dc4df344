#pragma once

#include <vector>

#include "collection/market/Prices.h"

namespace kvor {

/// The market's page of card draws: three pools, each for gold or money, and now and then for free.
class UIMarketRecruitment : public Layer {
public:
    static constexpr int kPools = 3;

    static Ref<UIMarketRecruitment> create();
    bool init();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    /// What is shown of one pool. The page owns the nodes.
    struct Column {
        int pool = 0;
        Node* picture = nullptr;
        Node* timerBoard = nullptr;
        Label* timer = nullptr;
        MenuItem* moneyButton = nullptr;
        PriceTag moneyPrice;
        bool freeReady = false;
    };

    void addColumn(int pool, const TDrawCard& prices, Menu& menu);
    void onUpdate();
    static void showTimer(const Column& column, const TDrawCard& pool);
    static void showMoneyPrice(const Column& column, const TDrawCard& pool);

    void OnBtnPickCard(int pool, Payment payment);
    void OnBtnChoose10(MenuItem* button);
    void GoPick(bool combo);
    bool isFreeReady() const;

    std::vector<Column> columns_;
    // The draw being prepared.
    int pool_ = 0;
    Payment payment_ = Payment::Gold;
};

}  // namespace kvor

#pragma once

#include "core/Engine.h"

namespace kvor {

/// The arena's first page: the three best players, the PK points, protection and the search for an
/// opponent. `UIPKDisplay` hands it the touches.
class UIPK : public Layer {
public:
    static Ref<UIPK> create();
    /// Null unless the arena is open on this page.
    static UIPK* find();
    bool init();

    /// Draws the head of `rankingList`.
    void SetRankInfo();
    void SetPKPointsDisplay();
    /// Asks before it buys one of the options of `UIDonotPK`.
    void offerProtection(int option, int hours, int price);
    void BuyTimeSuccess();
    /// Starts the search, or tells what stands in its way.
    void OnPK();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void buildPoints();
    void buildButtons();
    void addTopPlayer(int index);
    static void CreateRankTips(int index);

    void timeUpdate();
    void updatePoints();
    void updateProtection();

    static void OnAddPKPonits();
    void breakAvoidWar(MenuItem* button);
    void offerPoints();
    void noPKPoints(MenuItem* button);
    void OnDoNotPK();
    void OnDoNotPKBuy(MenuItem* button) const;

    int avoidWarOption = 0;
    Sprite* topThreePanel = nullptr;
    Label* pointsLabel = nullptr;
    Label* countdownLabel = nullptr;
    Label* avoidWarLabel = nullptr;
};

}  // namespace kvor

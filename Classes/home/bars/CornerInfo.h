#pragma once

#include "core/Engine.h"

namespace kvor {

/// The gold, money and energy counters in a screen's corner, centred on the layer's position. A tap on
/// them opens the player information.
class CornerInfo : public Layer {
public:
    static Ref<CornerInfo> create();
    bool init();

    /// Each shows `from` at once and then pops to `to`. Changes of `order` 1, 2, ... pop a second apart.
    void ChangeGold(int from, int to, int order);
    void ChangeMoney(int from, int to, int order);
    void ChangeEnergy(int from, int fromMax, int to, int toMax, int order);

    static void ShowHeroInfo();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    /// The child with this tag is the tap area.
    static constexpr int kPanelTag = 999;

    /// Swells the label, changes its text at the peak and lets it shrink again.
    static void popTo(Label& count, std::string target, int order);

    Label* moneyLabel_ = nullptr;

private:
    void showEnergy(int shown, int colouredAs, int maximum);

    Label* goldLabel_ = nullptr;
    Label* energyLabel_ = nullptr;
    Label* maximumLabel_ = nullptr;
};

}  // namespace kvor

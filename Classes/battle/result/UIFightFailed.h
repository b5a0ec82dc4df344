#pragma once

#include <vector>

#include "core/widgets/ModalLayer.h"

namespace kvor {

/// Advice after a defeat, with buttons that lead to the screens it speaks of.
class UIFightFailed : public ModalLayer {
public:
    enum class Tip { Draw = 1, CardShop, Upgrade, Team, FirstRecharge, BigRecharge, ActionBattles, Tactics };

    static Ref<UIFightFailed> create();
    UIFightFailed();
    bool init();

    /// Four tips that suit the player, in ascending order.
    static std::vector<Tip> createHelpInfo(int level, bool cardsOnSale);

private:
    void createFrame();
    void createContent(const std::vector<Tip>& shownHelp);
    void addTip(Tip tip, float y);
    static Ref<Menu> createCardMenu(int cardId);

    void OnJump(Tip tip);
    static void OnCardDetail(MenuItem* link);
    void onBackgroundTapped(const Touch& touch) override;

    NineSlice* popupFrame = nullptr;
    Menu* popupMenu = nullptr;
};

}  // namespace kvor

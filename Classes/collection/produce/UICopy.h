#pragma once

#include "collection/produce/TwoSlotPage.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The page that copies a card for fragments. During the server's cool-down its button offers a reset for gold.
class UICopy : public TwoSlotPage {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Copy;

    static Ref<UICopy> create();
    bool init();

    /// Hours, minutes and seconds of cool-down; fewer than three numbers mean none.
    void SetWaitingTime(const std::vector<int>& time);
    void SetCopyState(bool possible);

    /// The copy is already among the player's cards.
    void Server_CopyCardOK();
    void ChangeFragementNumber(int newCount, int oldCount);
    void CopyCardError();
    static void Server_NoDiamond();

    void refreshCardArray() override;

private:
    void onDroppedOnArea(card& dropped, Point at) override;
    void onTransformed() override;

    void buildCost();
    void SetFragmentLabel(int cost);
    void showCoolDown(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);
    void timeUpdate();
    void OnBtnUpdate();

    Label* costLabel_ = nullptr;
    Label* coolDownLabel_ = nullptr;
    std::int64_t secondsLeft_ = 0;
    bool copyPossible_ = true;
};

}  // namespace kvor

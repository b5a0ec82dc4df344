#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The bottom navigation bar. Its handlers are also how other screens jump to a page.
class menuControll : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::BottomBar;
    /// The arguments of `PlayUnLockBtn`.
    static constexpr int kUnlockAction = 1;
    static constexpr int kUnlockMatch = 2;
    /// The player levels at which the arena and the action battles open.
    static constexpr int kTournamentLevel = 10;
    static constexpr int kActionLevel = 12;

    static Ref<menuControll> create();
    bool init();

    void menuHomePageCallBack();
    void menuCardManageCallback();
    void menuDNFCallBack();
    void menuMatchCallBack();
    void menuActionCallBack();
    void menuMarketCallBack();
    void menuOtherCallBack();

    /// Recomputes the home, tournament and market dots.
    void refreshRemindSign();
    void hideHomeDot();
    void setMailShow();
    void showTournamentDot();
    void PlayUnLockBtn(int which);

    // Defined in home/tutorial/.
    void BeginnersGuideInDNF();
    void BeginnersGuideRestart();

private:
    void buildBackground();
    void buildButtons();
    void buildDots();

    Node* homeDot_ = nullptr;
    Node* tournamentDot_ = nullptr;
    Node* marketDot_ = nullptr;
    Node* otherDot_ = nullptr;
};

}  // namespace kvor

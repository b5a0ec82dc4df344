#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The bottom navigation bar. Its handlers are also how other screens jump to a page.
class menuControll : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::BottomBar;

    static Ref<menuControll> create();
    bool init();

    void menuHomePageCallBack();
    void menuCardManageCallback();
    void menuDNFCallBack();
    void menuMatchCallBack();
    void menuActionCallBack();
    void menuMarketCallBack();
    void menuOtherCallBack();
    void refreshRemindSign();
    void setMailShow();
    void showTournamentDot();
    void PlayUnLockBtn(int which);
    void BeginnersGuideInDNF();
    void BeginnersGuideRestart();
};

}  // namespace kvor

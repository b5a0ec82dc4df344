#pragma once

#include "core/ScreenKey.h"
#include "core/widgets/ModalLayer.h"

namespace kvor {

class CMessageBox;

/// The lobby of real-time matches: the opponents that the server lists, with a robot in front. A player is
/// challenged here, or the player announces a wish for a match and waits on the list. The list itself is
/// `GlobalData::pvpUsers`, which the server's reply fills.
class PVPPlatform : public ModalLayer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::PvpList;

    /// Builds the list and asks for its first page.
    static Ref<PVPPlatform> create();
    PVPPlatform();

    void onEnter() override;
    void onExit() override;

    /// Shows `pvpUsers`, the robot first, and keeps the range for the next request.
    void createEnermy(int begin, int end);

    bool isWaiting() const { return waiting_; }

private:
    void buildFrame();
    void buildButtons();
    void createRobot();
    void addPortrait(int index);

    void OnSelected(MenuItem* portrait);
    void OnSelectedConfirm(MenuItem* button);
    void OnGoSex();
    void updateWaiting();
    void OnRefresh();
    void OnClose();
    void OnCloseConfirm(MenuItem* button);
    void onBackgroundTapped(const Touch& touch) override;

    void showBox(CMessageBox* box);

    int listBegin_ = 0;
    int listEnd_ = 0;
    int selectedIndex_ = 0;
    bool waiting_ = false;
    NineSlice* frame_ = nullptr;
    Menu* fixedMenu_ = nullptr;
    Menu* portraitMenu_ = nullptr;
    MenuItem* matchButton_ = nullptr;
    Label* waitingLabel_ = nullptr;
    Weak<CMessageBox> openBox_;  ///< Goes with the list.
};

}  // namespace kvor

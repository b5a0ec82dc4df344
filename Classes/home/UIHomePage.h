#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

class UserInfo;

/// The home page: the player's standing and resources, the ways to the rewards, and the chat.
class UIHomePage : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Home;
    static constexpr int kSceneTag = 5;

    static Ref<UIHomePage> create();
    bool init();

    void setGoldShow();
    void setMoneyShow();
    void setEnergyShow();

    void ShowDailyLoginRemind();
    void HideDailyLoginRemind();
    /// Puts a reminder on the awards button.
    void addAwardParticle(Node* particle);
    void removeAttendanceDot();
    /// Asks for the state of the rewards, and opens the awards page once it has come.
    void menuAwardCallBack();

    /// To be called once for each line that joins `chatLines`.
    void ReloadChat();
    /// Shows the chat button again.
    void ReVisibleBtn();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    void buildPortrait(const UserInfo& player);
    void buildEntrances();
    void buildResourcePanels(const UserInfo& player);
    void buildReminders(const UserInfo& player);

    /// Keeps the energy current while it regenerates.
    void updatePerSecond();
    void Notification_Resource();
    void gainUpdate();
    void menuChatCallback();
    void OnCallBack();

    Label* goldLabel_ = nullptr;
    Label* moneyLabel_ = nullptr;
    Label* energyLabel_ = nullptr;
    Label* maximumLabel_ = nullptr;
    MenuItem* awardButton_ = nullptr;
    MenuItem* attendanceButton_ = nullptr;
    MenuItem* chatButton_ = nullptr;
    Node* loginGiftDot_ = nullptr;
    Weak<Node> attendanceDot_;
};

}  // namespace kvor

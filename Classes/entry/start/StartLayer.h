#pragma once

#include <atomic>
#include <thread>

#include "core/Screens.h"

namespace kvor {

/// The start screen: resource update, server choice and the way into the game. It owns the update thread,
/// which ends at the latest when the screen leaves.
class StartLayer : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Start;

    static Ref<StartLayer> create();
    bool init();

    /// The start button.
    void EnterGame();
    /// Gives way to the leader choice, because the account has no player yet.
    void enterGameError();
    /// Saves the account server's current login, or forgets the saved one.
    void SetLoginState(bool loggedIn);
    void setStartButtonVisible(bool visible);

    /// Whether the update thread is at work, rather than finished or waiting for the player to agree.
    bool isTransferring() const;

    void update(float seconds) override;
    void onExit() override;
    bool ccTouchBegan(const Touch& /*touch*/) override { return true; }

private:
    enum class ThreadResult { None, PagesRead, PageFailed };
    enum class DownloadState { None, Failed, Complete };
    enum class ECurNETState { PagesFailed, UpdateFailed };

    // The screen and the login: StartLayer.cpp
    void buildBackground();
    void buildButtons();
    void buildUserCentreButton();
    void buildTitle();
    void ShowServerList();
    void ShowStartButton();
    void showSavedAccount();
    void Logout();
    void loginCallback();

    // The update: StartLayerUpdate.cpp
    void initThread();
    void RunUpdate(const std::stop_token& stop);
    void Notification_Download(RefCounted* outcome);
    void Notification_Download_GetData();
    void finishUpdate();
    void _CreateWindow(ECurNETState failure);
    void ReGetData();
    void askForConsent();
    void OnAgreeDownLoad(MenuItem* button);
    static void OutBox();
    static void RestartGame();

    MenuItem* startButton_ = nullptr;
    MenuItem* logOutButton_ = nullptr;
    MenuItem* userCentreButton_ = nullptr;  ///< Only some platforms have one.
    Label* accountLabel_ = nullptr;
    DownloadState downloadState = DownloadState::None;

    bool pagesLoaded = false;  ///< The update thread's own; a retry does not read the pages again.
    std::atomic<ThreadResult> threadResult = ThreadResult::None;
    std::atomic<bool> working_ = false;
    std::atomic<bool> waitingForConsent_ = false;
    std::jthread worker_;
};

}  // namespace kvor

#include "core/GlobalData.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "entry/start/StartLayer.h"
#include "entry/update/GameServerList.h"
#include "entry/update/GameUpate.h"
#include "entry/update/ServerManager.h"

namespace kvor {
namespace {

constexpr int kConsentText = 20164;
constexpr int kPagesFailedText = 20170;
constexpr int kUpdateFailedText = 20171;
constexpr int kRestartText = 31087;

constexpr double kBytesPerMebibyte = 1 << 20;

}  // namespace

void StartLayer::initThread() {
    UIWaitingWindow::CreateGameUpdateWindow();
    // The last attempt has reported its outcome, but may not have returned yet.
    worker_ = {};
    working_ = true;
    worker_ = std::jthread([this, http = CurlHttp::getInstance()](const std::stop_token& stop) {
        http->setStopToken(stop);
        RunUpdate(stop);
        working_ = false;
    });
}

void StartLayer::RunUpdate(const std::stop_token& stop) {
    if (!pagesLoaded) {
        pagesLoaded = ServerManager().init() && GameServerList().init();
        threadResult = pagesLoaded ? ThreadResult::PagesRead : ThreadResult::PageFailed;
    }
    if (pagesLoaded)
        GameUpate(stop, waitingForConsent_).init();
}

bool StartLayer::isTransferring() const {
    return working_ && (!waitingForConsent_ || game().updateConsent == UpdateConsent::Agreed);
}

void StartLayer::Notification_Download(RefCounted* outcome) {
    if (unbox<int>(outcome) == GameUpate::kComplete)
        downloadState = DownloadState::Complete;
}

void StartLayer::Notification_Download_GetData() {
    downloadState = DownloadState::Failed;
}

void StartLayer::update(float /*seconds*/) {
    if (threadResult.exchange(ThreadResult::None) == ThreadResult::PageFailed)
        _CreateWindow(ECurNETState::PagesFailed);

    switch (std::exchange(downloadState, DownloadState::None)) {
        case DownloadState::Complete: finishUpdate(); break;
        case DownloadState::Failed: _CreateWindow(ECurNETState::UpdateFailed); break;
        case DownloadState::None: break;
    }

    if (game().updateConsent == UpdateConsent::Ask)
        askForConsent();
    OutBox();
}

void StartLayer::finishUpdate() {
    {
        const std::lock_guard lock(game().downloadMutex);
        game().downloadQueue.clear();
    }
    UIWaitingWindow::CloseGameUpdateWindow();
    if (game().restartAfterUpdate)
        showMessageBox({.title = text(Text::NoticeTitle), .text = text(kRestartText), .onButton = &RestartGame},
                       ZOrder::MessageBox);
    ShowServerList();
    ShowStartButton();
}

void StartLayer::_CreateWindow(ECurNETState failure) {
    showMessageBox({.title = text(Text::NoticeTitle),
                    .text = text(failure == ECurNETState::PagesFailed ? kPagesFailedText : kUpdateFailedText),
                    .onButton = {this, &StartLayer::ReGetData}},
                   ZOrder::UpperDialog);
    UIWaitingWindow::CloseGameUpdateWindow();
}

void StartLayer::ReGetData() {
    initThread();
}

void StartLayer::askForConsent() {
    const double mebibytes = static_cast<double>(CurlHttp::getInstance()->totalBytes()) / kBytesPerMebibyte;
    showMessageBox({.title = text(Text::NoticeTitle),
                    .text = format("%s(%.2fMB)", text(kConsentText).c_str(), mebibytes),
                    .buttons = {text(Text::Cancel), text(Text::Ok)},
                    .onButton = {this, &StartLayer::OnAgreeDownLoad}},
                   ZOrder::UpperDialog);
    game().updateConsent = UpdateConsent::None;
}

void StartLayer::OnAgreeDownLoad(MenuItem* button) {
    if (isButton(button, BoxButton::First))
        director().end();
    else
        game().updateConsent = UpdateConsent::Agreed;
}

void StartLayer::OutBox() {
    const std::lock_guard lock(game().downloadMutex);
    if (game().downloadQueue.empty())
        return;
    UIWaitingWindow::SetDownloadInfo(game().downloadQueue.front().percent);
    game().downloadQueue.pop_front();
}

void StartLayer::RestartGame() {
    director().end();
}

}  // namespace kvor

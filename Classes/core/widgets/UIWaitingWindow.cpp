/*
 * Opens and closes four kinds of waiting window, each under its own screen key, so the static
 * functions need no pointer to them. When a key is taken, openWindow returns null and the caller
 * adds neither timer nor label. The request and purchase windows carry a delayed action that ends
 * the wait, while the server list and update windows get none. Download progress is written into
 * the update window through its member pointers.
 */
#include "core/widgets/UIWaitingWindow.h"

#include "core/Screens.h"
#include "core/text/Text.h"
#include "core/widgets/CMessageBox.h"
#include "engine/scene/ProgressTimer.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTimeOutTitle = 20088;
constexpr int kTimeOutText = 20113;
constexpr int kReconnectText = 20114;
constexpr int kServerListText = 20166;
constexpr int kCheckingUpdateText = 20167;
constexpr int kDownloadingText = 20169;

constexpr const char* kSpinnerPicture = "artresource/UI/loading_circle.png";
constexpr const char* kBarBackground = "login_load1.png";
constexpr const char* kBarPicture = "login_load2.png";

constexpr float kSecondsPerTurn = 0.8f;
constexpr float kReplyTimeOut = 21;
constexpr float kPurchaseTimeOut = 60;

/// Null when a window is open under the key already.
UIWaitingWindow* openWindow(ScreenKey key, ZOrder z) {
    // A second request to open leaves the first window as it is: its timer is not restarted and
    // its reconnect choice is kept.
    return findScreen(key) ? nullptr : showScreen(make<UIWaitingWindow>(), {.z = z}, key);
}

void reportTimeOut(bool offerReconnect) {
    // Closing frees the key, without which Reconnect could not open a new spinner with a fresh
    // timer. The flag was passed by value, so it is still valid once the window is gone.
    UIWaitingWindow::CloseWaitingWindow();
    MessageBoxSpec box{.title = text(kTimeOutTitle), .text = text(kTimeOutText)};
    if (offerReconnect) {
        box.buttons = {text(kReconnectText)};
        box.onButton = &UIWaitingWindow::Reconnect;
    }
    showMessageBox(box, ZOrder::Notice);
}

}  // namespace

UIWaitingWindow::UIWaitingWindow() : ModalLayer(TouchPriority::WaitingWindow) {
    Sprite* spinner = add(Sprite::create(kSpinnerPicture), {.at = winSize().centre(), .scale = 0.65f});
    spinner->runAction(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
}

void UIWaitingWindow::CreateWaitingWindow(bool offerReconnect) {
    if (auto* window = openWindow(ScreenKey::Spinner, ZOrder::Spinner))
        window->runAction(
            act::callAfter(kReplyTimeOut, {window, [offerReconnect] { reportTimeOut(offerReconnect); }}));
}

void UIWaitingWindow::CloseWaitingWindow() {
    closeScreen(ScreenKey::Spinner);
}

void UIWaitingWindow::Reconnect() {
    // Passing true means that an attempt which times out offers to reconnect again.
    CreateWaitingWindow(true);
    service().reconnectCommand();
}

void UIWaitingWindow::CreateWaitingPurchaseWindow() {
    // With a key of its own this window can stand beside a request's spinner, and closing one
    // leaves the other open.
    if (auto* window = openWindow(ScreenKey::PurchaseWait, ZOrder::Spinner))
        window->runAction(act::callAfter(kPurchaseTimeOut, &CloseWaitingPurchaseWindow));
}

void UIWaitingWindow::CloseWaitingPurchaseWindow() {
    closeScreen(ScreenKey::PurchaseWait);
}

void UIWaitingWindow::CreateServerListWindow() {
    if (auto* window = openWindow(ScreenKey::ServerListWait, ZOrder::UpdateProgress))
        window->addProgressLabel(text(kServerListText), 32, 50);
}

void UIWaitingWindow::CloseServerListWindow() {
    closeScreen(ScreenKey::ServerListWait);
}

void UIWaitingWindow::CreateGameUpdateWindow() {
    if (auto* window = openWindow(ScreenKey::UpdateProgress, ZOrder::UpdateProgress)) {
        // SetDownloadInfo uses the label, the bar and its background without checking them for
        // null, so both calls must be made when this window opens.
        window->addProgressLabel(text(kCheckingUpdateText), 20, 150);
        window->addProgressBar();
    }
}

void UIWaitingWindow::CloseGameUpdateWindow() {
    closeScreen(ScreenKey::UpdateProgress);
}

void UIWaitingWindow::SetDownloadInfo(int percent) {
    // Progress that comes while no update window is open is dropped. A value of 42 puts "42%"
    // after the text and sets the bar to 42.
    if (auto* window = findScreen<UIWaitingWindow>(ScreenKey::UpdateProgress)) {
        window->progressLabel_->setText(text(kDownloadingText) + std::to_string(percent) + '%');
        window->progressBar_->setPercentage(static_cast<float>(percent));
        window->barBackground_->setVisible(true);
    }
}

void UIWaitingWindow::addProgressLabel(const std::string& text, float fontSize, float belowSpinner) {
    // The distance is subtracted from the height of the screen's centre, where the spinner turns.
    progressLabel_ = add(Label::create(text, fontSize), {.at = winSize().centre() - Point{0, belowSpinner}});
    progressLabel_->setOutline(Colors::Black, 2);
}

void UIWaitingWindow::addProgressBar() {
    const Point centre{winSize().width / 2, 100};
    // The groove shows once there is progress to show.
    barBackground_ = add(Sprite::create(kBarBackground), {.at = centre});
    barBackground_->setVisible(false);
    progressBar_ = add(ProgressTimer::createBar(kBarPicture, Anchor::Left, {1, 0}), {.at = centre - Point{8, 3}});
}

}  // namespace kvor

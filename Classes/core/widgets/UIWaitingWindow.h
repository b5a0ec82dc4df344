#pragma once

#include <string>

#include "core/widgets/ModalLayer.h"

namespace engine {
class ProgressTimer;
}

namespace kvor {

/// Blocks the screen with a spinner while the game waits. Each kind of window exists at most once, on the
/// running scene; opening an open one and closing a closed one do nothing.
class UIWaitingWindow : public ModalLayer {
public:
    /// The spinner of a request. Left open it gives up with a message, whose button may offer to reconnect.
    static void CreateWaitingWindow(bool offerReconnect = true);
    static void CloseWaitingWindow();
    /// Opens the spinner and restores the session on a new connection.
    static void Reconnect();

    /// Gives up silently after a minute.
    static void CreateWaitingPurchaseWindow();
    static void CloseWaitingPurchaseWindow();

    static void CreateServerListWindow();
    static void CloseServerListWindow();

    static void CreateGameUpdateWindow();
    static void CloseGameUpdateWindow();
    static void SetDownloadInfo(int percent);

    UIWaitingWindow();

private:
    void addProgressLabel(const std::string& text, float fontSize, float belowSpinner);
    void addProgressBar();

    Label* progressLabel_ = nullptr;
    Sprite* barBackground_ = nullptr;
    ProgressTimer* progressBar_ = nullptr;
};

}  // namespace kvor

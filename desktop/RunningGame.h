#pragma once

#include <memory>

#include "core/platform/CredentialStore.h"
#include "desktop/DesktopJavaHost.h"
#include "engine/scene/Director.h"

namespace desktop {

/// The game from its launch to its orderly end, one at a time. It needs no window; its owner steps the
/// frames, and sets the asset folder and the page addresses beforehand.
class RunningGame {
public:
    /// The store must outlive the game. Throws `std::runtime_error` when the launch fails.
    RunningGame(const Profile& profile, const Device& device, kvor::CredentialStore& credentials);
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame();

    /// Each does nothing when the game is already there.
    void enterBackground();
    void enterForeground();

private:
    void tearDown();

    DesktopJavaHost host_;
    std::unique_ptr<engine::Application> application_;
    bool inBackground_ = false;
};

}  // namespace desktop

#pragma once

#include "core/platform/GameStepManager.h"

namespace kvor {

/// How far a new player has come on the way into the game.
enum class FunnelStep {
    StartScreenOpened = 2,
    UpdateStarted = 3,
    ServersShown = 4,
    StartPressed = 5,
    LeaderChoiceOpened = 6,
    RegistrationSent = 7,
    LoadingOpened = 8,
};

inline void report(FunnelStep step) {
    GameStepManager::getInstance()->Send(static_cast<int>(step));
}

}  // namespace kvor

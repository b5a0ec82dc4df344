#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The start screen: resource update, server choice and the way into the game.
class StartLayer : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Start;

    static Ref<StartLayer> create();
    bool init();

    void EnterGame();
    void enterGameError();

    /// Whether the update thread is at work, rather than finished or waiting for the player to agree.
    bool isTransferring() const { return false; }  // TODO: not built yet
};

}  // namespace kvor

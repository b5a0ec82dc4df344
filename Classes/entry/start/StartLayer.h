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
};

}  // namespace kvor

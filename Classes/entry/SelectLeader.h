#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// A new player's choice of leader and name.
class SelectLeader : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::LeaderChoice;

    static Ref<SelectLeader> create();
    bool init();

    void nextStepCallback();
    static void UUIDRegisterSuccess();
};

}  // namespace kvor

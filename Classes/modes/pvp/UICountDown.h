#pragma once

#include "core/Engine.h"

namespace kvor {

/// Counts down the wait for the opponent's round.
class UICountDown : public Layer {
public:
    static Ref<UICountDown> create(float seconds);
    bool init(float seconds);

    static void Hide();
};

}  // namespace kvor

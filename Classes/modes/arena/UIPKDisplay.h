#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The frame of the arena.
class UIPKDisplay : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Arena;

    static Ref<UIPKDisplay> create();
    bool init();

    int getLayerIndex();
    Layer* getChildLayer();
};

}  // namespace kvor

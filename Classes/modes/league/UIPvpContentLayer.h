#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

enum EPvpChildLayer { ePvpStart = 1, ePvpMain, ePvpCardManage, ePvpArmyGuide, ePvpShop, ePvpMenu };

/// Holds the league's pages.
class UIPvpContentLayer : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::League;

    static Ref<UIPvpContentLayer> create();
    bool init();

    void pushLayer(EPvpChildLayer kind);
};

}  // namespace kvor

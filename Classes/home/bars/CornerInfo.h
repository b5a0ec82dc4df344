#pragma once

#include "core/Engine.h"

namespace kvor {

/// The gold, money and energy counters in a screen's corner.
class CornerInfo : public Layer {
public:
    static Ref<CornerInfo> create();
    bool init();

    void ChangeGold(int from, int to, int order);
    void ChangeMoney(int from, int to, int order);
    void ChangeEnergy(int from, int fromMax, int to, int toMax, int order);
};

}  // namespace kvor

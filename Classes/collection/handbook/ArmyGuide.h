#pragma once

#include "core/Engine.h"

namespace kvor {

/// The handbook of all cards.
class ArmyGuide : public Layer {
public:
    static Ref<ArmyGuide> create();
    bool init();
};

}  // namespace kvor

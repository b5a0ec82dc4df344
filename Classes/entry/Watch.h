#pragma once

#include "core/Engine.h"

namespace kvor {

/// The loading screen's racing stopwatch, centred on its position.
class Watch : public Node {
public:
    static Ref<Watch> create();
    bool init();
};

}  // namespace kvor

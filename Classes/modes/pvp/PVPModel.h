#pragma once

#include "core/Engine.h"

namespace kvor {

/// The battle's real-time match timer.
class PVPModel : public Node {
public:
    static Ref<PVPModel> create();
    bool init();
};

}  // namespace kvor

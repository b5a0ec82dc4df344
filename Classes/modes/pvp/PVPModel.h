#pragma once

#include "core/Engine.h"

namespace kvor {

/// A plain node that the battle layer of a real-time match carries. It keeps time for nothing yet.
class PVPModel : public Node {
public:
    static Ref<PVPModel> create();
    bool init();

    float elapsedTime() const { return elapsed_; }

private:
    float elapsed_ = 0;
};

}  // namespace kvor

#pragma once

#include "core/Engine.h"

namespace kvor {

/// A cluster of explosions around a point, which removes itself after the last.
class BoomEffect : public Node {
public:
    static Ref<BoomEffect> create(Point midPoint);

    void Show();

private:
    void explode();
};

}  // namespace kvor

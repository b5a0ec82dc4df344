#pragma once

#include "core/Engine.h"

namespace kvor {

/// A ticket holder's record, and the way into a league match.
class PvpMainLayer : public Layer {
public:
    static Ref<PvpMainLayer> create();
    PvpMainLayer();

private:
    void addCount(int textNumber, int count, Point at);
};

}  // namespace kvor

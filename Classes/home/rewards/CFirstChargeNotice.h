#pragma once

#include "core/Engine.h"

namespace kvor {

/// The first-recharge offer.
class CFirstChargeNotice : public Layer {
public:
    static Ref<CFirstChargeNotice> create();
    bool init();
};

}  // namespace kvor

#pragma once

#include "core/Engine.h"

namespace kvor {

/// The arena's main page.
class UIPK : public Layer {
public:
    static Ref<UIPK> create();
    bool init();

    void SetRankInfo();
    void SetPKPointsDisplay();
    void BuyTimeSuccess();
    void OnPK();
};

}  // namespace kvor

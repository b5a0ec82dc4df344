#pragma once

#include "core/Engine.h"

namespace kvor {

/// The card shop.
class UIMarketCard : public Layer {
public:
    static Ref<UIMarketCard> create();
    bool init();

    static void InitData(const std::string& cards);
    static bool IsHaveCardSale();
};

}  // namespace kvor

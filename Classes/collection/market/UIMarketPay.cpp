#include "collection/market/UIMarketPay.h"

namespace kvor {

Ref<UIMarketPay> UIMarketPay::create() {
    return makeInitialised<UIMarketPay>();
}

bool UIMarketPay::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

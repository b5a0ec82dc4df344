#include "collection/market/UIQuickBuy.h"

namespace kvor {

void UIQuickBuy::QuickBuy(Goods, Payment) {
    // TODO: not built yet
}

}  // namespace kvor

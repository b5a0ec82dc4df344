#include "collection/market/UIQuickBuy.h"

namespace kvor {

void UIQuickBuy::QuickBuy(int, int) {
    // TODO: not built yet
}

}  // namespace kvor

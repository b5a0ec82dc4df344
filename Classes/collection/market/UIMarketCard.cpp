#include "collection/market/UIMarketCard.h"

namespace kvor {

Ref<UIMarketCard> UIMarketCard::create() {
    return makeInitialised<UIMarketCard>();
}

bool UIMarketCard::init() {
    // TODO: not built yet
    return true;
}

void UIMarketCard::InitData(const std::string&) {
    // TODO: not built yet
}

bool UIMarketCard::IsHaveCardSale() {
    // TODO: not built yet
    return false;
}

}  // namespace kvor

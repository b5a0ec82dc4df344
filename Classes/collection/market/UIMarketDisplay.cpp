#include "collection/market/UIMarketDisplay.h"

namespace kvor {

Ref<UIMarketDisplay> UIMarketDisplay::create() {
    return makeInitialised<UIMarketDisplay>();
}

bool UIMarketDisplay::init() {
    // TODO: not built yet
    return true;
}

void UIMarketDisplay::EnterPage(int) {
    // TODO: not built yet
}

void UIMarketDisplay::returnToDraws() {
    // TODO: not built yet
}

void UIMarketDisplay::setGoldDisplay(int) {
    // TODO: not built yet
}

void UIMarketDisplay::setMoneyDisplay(int) {
    // TODO: not built yet
}

}  // namespace kvor

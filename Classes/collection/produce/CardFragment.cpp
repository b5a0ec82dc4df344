#include "collection/produce/CardFragment.h"

namespace kvor {

Ref<CardFragment> CardFragment::create(int cardId) {
    return makeInitialised<CardFragment>(cardId);
}

bool CardFragment::init(int) {
    // TODO: not built yet
    return true;
}

void CardFragment::setShowNum(int) {
    // TODO: not built yet
}

void CardFragment::hideFragmentIcon() {
    // TODO: not built yet
}

}  // namespace kvor

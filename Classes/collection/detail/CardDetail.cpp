#include "collection/detail/CardDetail.h"

namespace kvor {

Ref<CardDetail> CardDetail::create(int cardId) {
    return makeInitialised<CardDetail>(cardId);
}

bool CardDetail::init(int) {
    // TODO: not built yet
    return true;
}

Ref<CardDetail> CardDetail::create(card*) {
    // TODO: not built yet
    return nullptr;
}

void CardDetail::AppearFromPoint(Point) {
    // TODO: not built yet
}

void CardDetail::open(int, Point) {
    // TODO: not built yet
}

void CardDetail::open(card*, Point) {
    // TODO: not built yet
}

card* CardDetail::shownCard() {
    // TODO: not built yet
    return nullptr;
}

}  // namespace kvor

#include "home/social/UIRankingList.h"

namespace kvor {

Ref<UIRankingList> UIRankingList::create() {
    return makeInitialised<UIRankingList>();
}

bool UIRankingList::init() {
    // TODO: not built yet
    return true;
}

}  // namespace kvor

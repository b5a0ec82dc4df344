#include "home/bars/CornerInfo.h"

namespace kvor {

Ref<CornerInfo> CornerInfo::create() {
    return makeInitialised<CornerInfo>();
}

bool CornerInfo::init() {
    // TODO: not built yet
    return true;
}

void CornerInfo::ChangeGold(int, int, int) {
    // TODO: not built yet
}

void CornerInfo::ChangeMoney(int, int, int) {
    // TODO: not built yet
}

void CornerInfo::ChangeEnergy(int, int, int, int, int) {
    // TODO: not built yet
}

}  // namespace kvor

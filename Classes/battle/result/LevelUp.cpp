#include "battle/result/LevelUp.h"

namespace kvor {

Ref<LevelUp> LevelUp::create() {
    return makeInitialised<LevelUp>();
}

bool LevelUp::init() {
    // TODO: not built yet
    return true;
}

bool LevelUp::InitData(const LevelChange&) {
    // TODO: not built yet
    return false;
}

}  // namespace kvor

#include "battle/result/UIFightEnd.h"

namespace kvor {

Ref<UIFightEnd> UIFightEnd::create() {
    return makeInitialised<UIFightEnd>();
}

bool UIFightEnd::init() {
    // TODO: not built yet
    return true;
}

bool UIFightEnd::InitData(const BattleRewards&) {
    // TODO: not built yet
    return false;
}

void UIFightEnd::SetIsRankLvUp(bool) {
    // TODO: not built yet
}

void UIFightEnd::Quit() {
    // TODO: not built yet
}

}  // namespace kvor

#include "battle/UIFight.h"

namespace kvor {

std::string meTeam;
std::string heTeam;
bool animationFlag = false;

Ref<UIFight> UIFight::create() {
    return makeInitialised<UIFight>();
}

bool UIFight::init() {
    // TODO: not built yet
    resetRules();
    return true;
}

void UIFight::ActionLogic() {
    // TODO: not built yet
}

void UIFight::addRedEdge(card* /*framed*/) {
    // TODO: not built yet
}

void UIFight::afterGameOver() {
    // TODO: not built yet
}

void UIFight::ExitFightCalback() {
    // TODO: not built yet
}

void UIFight::ReadPVPInfo(const std::map<std::string, std::string>& /*message*/) {
    // TODO: not built yet
}

}  // namespace kvor

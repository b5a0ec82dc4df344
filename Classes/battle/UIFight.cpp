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

// TODO: not built yet
void UIFight::onExit() {
    Layer::onExit();
}
void UIFight::setLayerFocus(const Node*) {}
void UIFight::setLayerFocus(Point) {}
void UIFight::openChoice() {}
void UIFight::MoveEndCallBack(card*) {}
void UIFight::closeChoice() {}
void UIFight::stopIdleHint() {}
void UIFight::playHelpRound(int) {}
void UIFight::catchUp() {}
void UIFight::RemoveArmature5(Armature*, MovementEventType, const std::string&) {}
bool UIFight::ccTouchBegan(const Touch&) {
    return true;
}
void UIFight::ccTouchMoved(const Touch&) {}
void UIFight::ccTouchEnded(const Touch&) {}
void UIFight::ccTouchCancelled(const Touch&) {}

}  // namespace kvor

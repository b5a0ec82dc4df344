#include "battle/hud/UIFightDisplay.h"

#include "engine/scene/Scheduler.h"

namespace kvor {

// TODO: not built yet
Ref<UIFightDisplay> UIFightDisplay::createWithMap(const std::string&, const std::string&) {
    return make<UIFightDisplay>();
}
UIFightDisplay::UIFightDisplay() = default;
UIFightDisplay::~UIFightDisplay() = default;
void UIFightDisplay::onEnter() {
    Layer::onEnter();
}
void UIFightDisplay::onExit() {
    Layer::onExit();
}
Rect UIFightDisplay::YellowBox() const {
    return {};
}
void UIFightDisplay::setRoundLabel(int) {}
void UIFightDisplay::setRoundPoint(int) {}
void UIFightDisplay::setBloodPercentage(const std::string&) {}
void UIFightDisplay::setHeName(const std::string&) {}
void UIFightDisplay::setCardNum() {}
void UIFightDisplay::CreateTips_CardNumber(Point) {}
void UIFightDisplay::HideTips() {}
void UIFightDisplay::ShowChooseCard() {}
void UIFightDisplay::moveChooseBackground(Point) {}
void UIFightDisplay::setx1x2x4MenuEnable(bool) {}
void UIFightDisplay::secondSkill() {}
void UIFightDisplay::returnToManualPlay() {}

}  // namespace kvor

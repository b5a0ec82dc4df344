#include "battle/hud/UIFightDisplay.h"

namespace kvor {

void UIFightDisplay::setRoundLabel(int) {
    // TODO: not built yet
}

void UIFightDisplay::setRoundPoint(int) {
    // TODO: not built yet
}

void UIFightDisplay::secondSkill() {
    // TODO: not built yet
}

void UIFightDisplay::setHeName(const std::string&) {
    // TODO: not built yet
}

void UIFightDisplay::setBloodPercentage(const std::string&, int) {
    // TODO: not built yet
}

}  // namespace kvor

#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The battle's head-up display.
class UIFightDisplay : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::BattleHud;

    void setRoundLabel(int round);
    void setRoundPoint(int round);
    void secondSkill();
    void setHeName(const std::string& name);
    void setBloodPercentage(const std::string& owner, int hp);

    bool quickEnd = false;             ///< Turns are applied at once, without animation.
    Node* panelLayer = nullptr;        ///< Holds the choice panel and the cards of the hand.
    Node* chooseBackground = nullptr;  ///< The choice panel.
};

}  // namespace kvor

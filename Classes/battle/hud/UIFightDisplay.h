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
};

}  // namespace kvor

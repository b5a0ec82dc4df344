#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace engine {
class Armature;
}

namespace kvor {

/// The battlefield: scenery that repeats without end to the right. The player drags it, and the cards and
/// their effects follow its position.
class GameController : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::BattleBackground;

    /// The names of the scenery's animations, bottom first and separated by commas.
    static Ref<GameController> createWithMap(const std::string& names);
    bool init(const std::string& names);
    void onExit() override;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;

private:
    void scrollBackgroundUpdate();
    void setBackground(Point scroll);

    Node* rightTile_ = nullptr;
    Node* leftTile_ = nullptr;
    std::vector<Armature*> scenery_;
    std::vector<std::string> files_;
    /// Whether the touch began while the field could be dragged. One that began on the open choice stays a
    /// drag of a card or of the panel, even when the choice closes under it.
    bool touchMayScroll_ = false;
};

}  // namespace kvor

#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// Turns touches into presses of its `MenuItem` children. It starts at the origin, listens at
/// `kTouchPriority`, swallows, and takes nothing while it or an ancestor is hidden.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items = {});
    Menu();

    bool isEnabled() const;
    void setEnabled(bool enabled);

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Point world) const;
    void press(MenuItem* item);

    bool enabled_ = true;
    std::optional<int> touchId_;
    Point lastLocation_;
    Weak<MenuItem> pressedItem_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/widgets/MenuItem.h"

namespace engine {

/// A button that shows one of several items and steps to the next before it runs its callback.
class MenuItemToggle : public MenuItem {
public:
    static Ref<MenuItemToggle> create(std::vector<Ref<MenuItem>> states, MenuCallback callback);

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void activate() override;

private:
    std::vector<Ref<MenuItem>> states_;
    int selectedIndex_ = 0;
};

}  // namespace engine

/*
 * Shows one of several child items and steps through them when activated. The enabled and selected
 * flags are passed on to all states, hidden ones too, so a state already looks right when its turn
 * comes. The toggle runs its own callback and does not activate the states.
 */
#include "engine/widgets/MenuItemToggle.h"

namespace engine {

Ref<MenuItemToggle> MenuItemToggle::create(std::vector<Ref<MenuItem>> states, MenuCallback callback) {
    auto toggle = make<MenuItemToggle>();
    toggle->states_ = std::move(states);
    for (MenuItem* state : toggle->states_)
        toggle->place(state, {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    toggle->setSelectedIndex(0);
    toggle->setCallback(std::move(callback));
    return toggle;
}

void MenuItemToggle::setSelectedIndex(int index) {
    // Also covers an empty list, where even index 0 is refused.
    if (index < 0 || index >= std::ssize(states_))
        return;
    selectedIndex_ = index;
    const MenuItem* shown = states_[static_cast<std::size_t>(index)];
    for (MenuItem* state : states_)
        state->setVisible(state == shown);
    // The size follows the shown state, as the states may differ in size.
    setContentSize(shown->contentSize());
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* state : states_)
        state->setEnabled(enabled);
}

void MenuItemToggle::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    for (MenuItem* state : states_)
        state->setSelected(selected);
}

void MenuItemToggle::activate() {
    // Three states go 0, 1, 2 and back to 0. A disabled toggle does not step, and the base method
    // then skips the callback too.
    if (isEnabled())
        setSelectedIndex(selectedIndex_ + 1 < std::ssize(states_) ? selectedIndex_ + 1 : 0);
    MenuItem::activate();
}

}  // namespace engine

/*
 * Follows a single touch and keeps at most one item pressed. A begin that hits an item starts the
 * tracking, moves press whatever item is under the finger, and the end activates the item still
 * pressed. Changes of the pressed item go through one method, which deselects the old item before
 * it selects the new one.
 */
#include "engine/widgets/Menu.h"

#include "engine/widgets/ScrollView.h"

namespace engine {

Ref<Menu> Menu::create(const std::vector<Ref<MenuItem>>& items) {
    auto menu = make<Menu>();
    for (MenuItem* item : items)
        menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setCascadeOpacity(true);
    listenToTouches(kTouchPriority, Swallow::Yes);
}

bool Menu::isEnabled() const {
    return enabled_;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
}

// The newest touch takes over, so a popup that forwards a begin but never its end cannot lock the menu.
bool Menu::ccTouchBegan(const Touch& touch) {
    // A repeated begin first releases its old press; if it now hits no item, the menu is left
    // tracking nothing.
    if (touchId_ == touch.id)
        ccTouchCancelled(touch);
    MenuItem* item = itemAt(touch.location);
    if (!item)
        return false;
    touchId_ = touch.id;
    lastLocation_ = touch.location;
    press(item);
    return true;
}

// A finger that stays put keeps its item, even when the item slides away beneath it.
void Menu::ccTouchMoved(const Touch& touch) {
    if (touchId_ != touch.id || touch.location == lastLocation_)
        return;
    lastLocation_ = touch.location;
    press(itemAt(touch.location));
}

void Menu::ccTouchEnded(const Touch& touch) {
    if (touchId_ != touch.id)
        return;
    // The place of release counts as a last move, so letting go beside the item activates nothing.
    ccTouchMoved(touch);
    MenuItem* item = pressedItem_;
    // The press is cleared before the activation, so the callback finds the menu at rest. The item
    // had to be copied first, as this empties the member.
    ccTouchCancelled(touch);
    if (item)
        item->activate();
}

void Menu::ccTouchCancelled(const Touch& touch) {
    if (touchId_ != touch.id)
        return;
    touchId_.reset();
    press(nullptr);
}

void Menu::onExit() {
    // A touch under way is forgotten on leaving, so its later moves and end are ignored.
    touchId_.reset();
    press(nullptr);
    Layer::onExit();
}

MenuItem* Menu::itemAt(Point world) const {
    if (!enabled_ || !isVisibleInTree() || !ScrollView::isExposed(*this, world))
        return nullptr;
    // Where items overlap, the first in child order gets the touch.
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (item == pressedItem_)
        return;
    if (pressedItem_)
        pressedItem_->setSelected(false);
    pressedItem_ = item;
    if (item)
        item->setSelected(true);
}

}  // namespace engine

/*
 * Keeps track of live screens through `GlobalData::layerRegistry` and of the current page through
 * `UIManage`. Every close goes through `closeScreen`, so a single screen and a whole page switch
 * leave in the same order.
 */
#include "core/Screens.h"

#include <stdexcept>

#include "core/player/userManager.h"

namespace kvor {

Scene& runningScene() {
    Scene* scene = game().runningScene;
    if (!scene)
        throw std::logic_error("No scene is running");
    return *scene;
}

Node* findScreen(ScreenKey key) {
    const auto* screen = game().layerRegistry.find(key);
    return screen ? screen->get() : nullptr;
}

void registerScreen(ScreenKey key, Node* screen) {
    if (screen)
        game().layerRegistry.set(key, screen);
}

void unregisterScreen(ScreenKey key) {
    game().layerRegistry.erase(key);
}

void closeScreen(ScreenKey key, Cleanup cleanup) {
    // Holds its own reference, so that dropping the registry's share cannot free the screen before
    // it leaves its parent.
    const Ref<Node> screen = findScreen(key);
    if (!screen)
        return;
    // The key goes first: while it leaves, the screen may close itself again or register a successor.
    unregisterScreen(key);
    screen->removeFromParent(cleanup);
}

void closeScreensExcept(std::span<const ScreenKey> kept, Cleanup cleanup) {
    // `closeScreen` erases entries while this runs, so the loop relies on `keys()` staying
    // undisturbed.
    for (const ScreenKey key : game().layerRegistry.keys()) {
        if (std::ranges::find(kept, key) == kept.end())
            closeScreen(key, cleanup);
    }
}

eUIController currentPage() {
    return userManager::getSingle()->uiManage.getUIController();
}

void setCurrentPage(eUIController page) {
    userManager::getSingle()->uiManage.setUIController(page);
}

}  // namespace kvor

#pragma once

#include <span>

#include "core/Engine.h"
#include "core/SceneOrder.h"
#include "core/ScreenKey.h"

// The registry of live screens, `GlobalData::layerRegistry`, which shares their ownership with the scene.

namespace kvor {

/// What screens are laid out for; a wider window shows more at the sides.
inline constexpr Size kDesignSize{960, 640};

/// The application's one scene. Dialogs, notices and waiting windows go here, above the screens.
Scene& runningScene();

/// Null when nothing is registered under the key.
Node* findScreen(ScreenKey key);

/// `if (auto* home = findScreen<UIHomePage>()) home->ReloadChat();`
template <class T>
T* findScreen(ScreenKey key = T::kScreenKey) {
    return dynamic_cast<T*>(findScreen(key));
}

/// A screen that held the key before stays in the scene. Null is ignored.
void registerScreen(ScreenKey key, Node* screen);
/// Drops the key and leaves the screen where it is.
void unregisterScreen(ScreenKey key);

/// Adds the screen to the running scene and registers it.
template <class T>
T* showScreen(const Ref<T>& screen, const Placement& placement = {}, ScreenKey key = T::kScreenKey) {
    runningScene().add(screen, placement);
    registerScreen(key, screen);
    return screen;
}

/// Takes the registered screen, if any, off its parent and drops its key.
void closeScreen(ScreenKey key, Cleanup cleanup = Cleanup::Yes);

template <class T>
void closeScreen() {
    closeScreen(T::kScreenKey);
}

/// The screens that outlast each kind of page switch.
namespace Keep {
inline constexpr ScreenKey Root[]{ScreenKey::Root};
inline constexpr ScreenKey Banner[]{ScreenKey::Root, ScreenKey::Broadcast};
inline constexpr ScreenKey Bar[]{ScreenKey::Root, ScreenKey::BottomBar};
inline constexpr ScreenKey BarAndBanner[]{ScreenKey::Root, ScreenKey::BottomBar, ScreenKey::Broadcast};
inline constexpr ScreenKey CardFrame[]{ScreenKey::Root, ScreenKey::BottomBar, ScreenKey::CardManagement,
                                       ScreenKey::Broadcast};
}  // namespace Keep

void closeScreensExcept(std::span<const ScreenKey> kept, Cleanup cleanup = Cleanup::Yes);

/// The page switch. The new page is created only after the old ones have left, because they unload
/// sheets that it may share.
template <class T>
T* switchPage(std::span<const ScreenKey> kept = Keep::BarAndBanner, const Placement& placement = {}) {
    closeScreensExcept(kept);
    return showScreen(T::create(), placement);
}

/// The top-level screen that `UIManage` records.
eUIController currentPage();
void setCurrentPage(eUIController page);

}  // namespace kvor

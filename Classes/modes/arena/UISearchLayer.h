#pragma once

#include <string>

#include "core/ScreenKey.h"
#include "core/widgets/ModalLayer.h"
#include "engine/animation/Armature.h"

namespace kvor {

/// The search for an arena opponent: a sweep that can be cancelled, a lock-on, then the request. The battle
/// or the failed reply closes it.
class UISearchLayer : public ModalLayer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::ArenaSearch;

    static Ref<UISearchLayer> create();
    UISearchLayer();

    void onExit() override;

private:
    enum class Stage { Sweep = 1, LockOn = 2 };

    Armature* play(Stage stage);
    void onMovementEvent(Armature* animation, MovementEventType event, const std::string& movement);
    void updatePrompt();
    static void OnCancelSearch();

    Label* prompt_ = nullptr;
    Menu* menu_ = nullptr;
    /// Shared by every search, so that a new one goes on where the last stopped.
    static inline int promptTicks_ = 0;
};

}  // namespace kvor

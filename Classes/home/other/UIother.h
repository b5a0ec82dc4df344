#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The page that leads to mail, the handbook, rankings, gift codes and settings.
class UIother : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Other;
    static constexpr int kSceneTag = 12;

    static Ref<UIother> create();
    bool init();

    void SetLayerVisible(bool visible);
    void SetNewMailNumDisplay(int count);
    void disableBindEntry();
    void ChangeBindBtn(int textId);
    static void Logout();
    static void KickOffCallback();
};

}  // namespace kvor

#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The root layer, beneath every screen. It pumps the server's replies, runs the timed rules and
/// answers the back and menu keys.
class HelloWorld : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Root;

    /// The application's one scene: this layer with the logo above it.
    static Ref<Scene> scene();
    static Ref<HelloWorld> create();
    bool init();

    void update(float seconds) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void onExit() override;

private:
    void UpdatePerSecond();
    void OnBtnBack(MenuItem* button);
};

}  // namespace kvor

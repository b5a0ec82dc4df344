#pragma once

#include "core/Engine.h"

namespace kvor {

/// The panel that counts down, in real seconds, while the battle waits for the opponent's round. It tells
/// the server that this client waits, and says so when the time is over; the battle then asks whether the
/// opponent is still there. It closes on "PVP_Waiting_Time_OK" or through `Hide`.
class UICountDown : public Layer {
public:
    /// Adds the panel to the running scene, where `Hide` finds it.
    static Ref<UICountDown> create(float seconds);
    explicit UICountDown(float seconds);

    /// Removes one panel, if one is shown.
    static void Hide();

    void onEnter() override;
    void onExit() override;

    float initialSeconds() const { return initial_; }
    float remainingSeconds() const { return remaining_; }

private:
    void tick(float seconds);
    void showRemaining();
    void Quit();

    float initial_;
    float remaining_;
    Label* number_ = nullptr;
    float elapsed_ = 0;  ///< Scheduler seconds since the last count.
};

}  // namespace kvor

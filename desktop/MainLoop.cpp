/*
 * Runs the game frame by frame: each pass hands the window's events to the game, steps and draws
 * the director, then sleeps until the next frame is due. The signal handler and the loop share one
 * flag, which the loop looks at before each pass. For a signal to end the game in good order, the
 * handler has to be installed before the loop starts.
 */
#include "desktop/MainLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "desktop/RunningGame.h"
#include "engine/render/Window.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;
using engine::director;
using engine::WindowEvent;

/// After a stall the game goes on from where it was, rather than jumping ahead.
constexpr Seconds kLongestStep{0.25f};

// The handler does nothing but set this, since little else may be touched from inside a signal.
std::atomic<bool> stopSignalled = false;

void handle(WindowEvent event, RunningGame& game) {
    switch (event) {
        case WindowEvent::CloseRequested: return director().end();
        case WindowEvent::Minimised: return game.enterBackground();
        case WindowEvent::Restored: return game.enterForeground();
    }
}

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { stopSignalled = true; };
    // The first signal puts the default action back, so a second one kills a game that hangs.
    // System calls that the signal interrupts are restarted where the system allows it.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &action, nullptr);
    // A peer that has gone is an error of the write, and no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
}

void runMainLoop(engine::Window& window, RunningGame& game) {
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!director().isEnding() && !stopSignalled) {
        window.pollEvents([&game](WindowEvent event) { handle(event, game); });

        const auto frame = Clock::now();
        if (director().isAnimating()) {
            director().step(std::min<Seconds>(frame - lastFrame, kLongestStep).count());
            director().draw();
        }
        // Moves on even while nothing is animated, so that a pause does not count as one long step
        // afterwards.
        lastFrame = frame;

        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval()));
        // A late frame shifts the schedule instead of causing a burst: with 16 ms a frame, one due
        // at 116 ms but finished at 130 is followed at once, and the next is due at 146.
        nextFrame = std::max(nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace desktop

// Runs under Xvfb. With no window manager there, the window has the keyboard while the pointer is over it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/GlobalData.h"
#include "desktop/MainLoop.h"
#include "desktop/RunningGame.h"
#include "engine/render/Window.h"
#include "engine/widgets/TextField.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Sight.h"

namespace kvor {
namespace {

using namespace std::chrono_literals;

/// Scaled by 1.25 from the design's 1024 x 640.
constexpr Size kWindowSize{1280, 800};
constexpr unsigned kLongestRun = 30;

void xdotool(const std::string& arguments) {
    ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

void pointAt(Point spot) {
    const float scale = kWindowSize.height / winSize().height;
    xdotool(format("search --name Kvor mousemove --window %%1 %.0f %.0f", spot.x * scale,
                   kWindowSize.height - spot.y * scale));
}

/// Time stands still meanwhile, so the logo stays.
bool pollUntil(Window& window, const std::function<bool()>& condition) {
    for (const auto deadline = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < deadline;) {
        window.pollEvents([](WindowEvent) {});
        director().step(0);
        if (condition())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

TEST(Window, TakesTypingTheBackKeyAndAClick) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const support::Sandbox sandbox;
    const desktop::Profile profile(sandbox.folder() + "profile");
    MemoryCredentialStore keyring;
    Window window({.title = "Kvor", .size = kWindowSize});
    desktop::RunningGame game(profile, {.screen = kWindowSize}, keyring);
    pointAt(winSize().centre());

    auto* field = runningScene().add(TextField::create("Name", 24, {300, 40}), {.at = winSize().centre()});
    field->openKeyboard();
    ASSERT_TRUE(pollUntil(window, [] { return true; }));
    xdotool("type 'Kvor 42'");
    xdotool("key BackSpace");
    EXPECT_TRUE(pollUntil(window, [field] { return field->text() == "Kvor 4"; })) << field->text();
    field->removeFromParent();

    const support::Target leave = text(Text::Ok);
    xdotool("key Escape");
    ASSERT_TRUE(pollUntil(window, [] { return runningScene().childByTag(Tag::ExitBox) != nullptr; }));
    for (int frame = 0; frame < 30; ++frame)
        director().step(director().frameInterval());

    // The loop returns only if the click ends the game; otherwise the alarm ends the process.
    pointAt(leave.spot().value());
    xdotool("click 1");
    alarm(kLongestRun);
    desktop::runMainLoop(window, game);
}

}  // namespace
}  // namespace kvor

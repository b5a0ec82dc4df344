#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/CredentialStore.h"
#include "desktop/Device.h"
#include "desktop/Profile.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Sight.h"

namespace desktop {
class RunningGame;
}
namespace engine {
class Window;
}

namespace support {

/// Plays the real application, offscreen and on virtual time. Time is held while a reply is on its way.
/// Every step waits for its target first; one that cannot be done reports the steps so far and what is
/// in sight, saves a screenshot and ends the test. Durations and patience are in virtual seconds.
class Player {
public:
    using Condition = std::function<bool()>;

    static constexpr float kPatience = 15;

    explicit Player(Sandbox& sandbox);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    /// Read at each launch: the size of the screen, the platform, the network.
    desktop::Device device;
    /// Outlives a relaunch, as a keyring does.
    kvor::MemoryCredentialStore keyring;
    /// The web pages that the game has opened.
    std::vector<std::string> openedPages;

    /// Lets a server catch up; called before and after every frame.
    std::function<void()> beforeTimePasses = [] {};

    const desktop::Profile& profile() const { return profile_; }

    // The application.

    void launch();
    void quit();
    /// Quits, and launches again on the same profile.
    void relaunch();
    void enterBackground();
    void enterForeground();
    /// Whether the game has asked to end, or has been quit.
    bool hasEnded() const;

    // Input. Touches go through the real dispatcher, so whatever lies on top gets them.

    void tap(const Target& target);
    /// The finger rests before it is lifted, so a list does not glide on.
    void drag(const Target& from, const Target& to);
    void dragBy(const Target& from, engine::Point distance);
    /// The pieces of a gesture, for long presses and for looking around in mid-drag.
    void press(const Target& target);
    void moveTo(const Target& target);
    void release();
    /// Into the field that has the keyboard; "\n" is the return key and "\b" backspace.
    void type(const std::string& text);
    void pressBack();
    void pressMenu();

    // Looking. What is expected may take its time to come true.

    bool sees(const Target& target) const { return target.spot().has_value(); }
    void expect(const Target& target, float patience = kPatience);
    void expectText(const std::string& text, float patience = kPatience) { expect(text, patience); }
    void expectGone(const Target& target, float patience = kPatience);
    /// `auto& home = player.expectScreen<UIHomePage>();` It serves for any class of node.
    template <class T>
    T& expectScreen(float patience = kPatience) {
        expect(nodeOf<T>(), patience);
        return *findInSight<T>();
    }
    /// Saves screens/NAME.png in the build folder. A text in sight that overflows its box fails the test.
    void screenshot(const std::string& name);

    // Time.

    void wait(float seconds);
    void waitUntil(const std::string& what, const Condition& condition, float patience = kPatience);
    /// Jumps the wall clock, as if the device had slept, without running frames.
    void moveClock(double seconds) { sandbox_.moveClock(seconds); }
    /// Also holds time while the condition is true, for work that another thread has yet to finish.
    void holdTimeWhile(Condition busy) { holds_.push_back(std::move(busy)); }

    /// Reports the trouble, with the steps so far and what is in sight, and ends the test.
    [[noreturn]] void giveUp(const std::string& trouble);
    /// The steps so far, what is in sight and where its screenshot is; empty after the first time.
    std::string failureReport();

private:
    void runFrame();
    void holdTime();
    bool isWaitingForOthers() const;
    bool runUntil(const Condition& condition, float patience);
    engine::Point restingSpot(const Target& target);
    void glideTo(engine::Point end);
    desktop::RunningGame& runningGame();
    std::string saveScreenshot(const std::string& name);

    Sandbox& sandbox_;
    desktop::Profile profile_;
    std::unique_ptr<engine::Window> window_;  ///< Opened by the first screenshot.
    std::unique_ptr<desktop::RunningGame> game_;
    std::vector<Condition> holds_;
    std::vector<std::string> steps_;
    engine::Point finger_;
    bool failureReported_ = false;
};

}  // namespace support

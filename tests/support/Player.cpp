/*
 * Drives the game a frame at a time and moves its virtual clock in step with those frames. Input
 * and waiting come down to runFrame, which holds time while something is in flight, moves the
 * sandbox's clock, steps the director and holds again. Steps that need a target go through
 * restingSpot, which waits for it to appear and stop moving before the finger goes there. Steps
 * are noted in steps_ as they begin, so that giveUp can list the latest of them. The game must be
 * launched first, as frames and screenshots need it running.
 */
#include "tests/support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/GlobalData.h"
#include "desktop/RunningGame.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Window.h"
#include "entry/start/StartLayer.h"
#include "server/Service.h"
#include "tests/support/BuildPaths.h"

namespace support {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// Real time. Only a defect makes a journey wait this long, however busy the machine is.
constexpr auto kLongestHold = 20s;
constexpr auto kHoldPollInterval = 500us;

/// A target rests when nothing of it has changed for this long. One that pulses is tapped anyway.
constexpr float kRestingTime = 0.1f;
constexpr float kLongestSettling = 1.5f;
constexpr int kDragFrames = 8;
constexpr float kRestBeforeRelease = 0.2f;
constexpr std::size_t kReportedSteps = 12;

std::string unansweredRequests() {
    const std::lock_guard lock(kvor::Service::sessionMutex);
    std::string names;
    for (const auto& request : kvor::game().pendingRequests)
        names += " " + request.first;
    return names;
}

std::string currentTestName() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // As in the benchmark, which plays the game outside any test.
    if (!test)
        return "outside-a-test";
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // A parameterised name such as Sizes/Shop.Opens/0 becomes Sizes-Shop.Opens-0, or the
    // screenshot's path would gain folders.
    std::ranges::replace(name, '/', '-');
    return name;
}

}  // namespace

Player::Player(Sandbox& sandbox) : sandbox_(sandbox), profile_(sandbox.folder() + "profile") {
    device.openPage = [this](const std::string& url) { openedPages.push_back(url); };
    kvor::Service::setRequestSpacing(0ms);
}

// Defaulted here because the unique_ptr members need the complete RunningGame and Window, which
// the header only declares.
Player::~Player() = default;

void Player::launch() {
    steps_.emplace_back("launch");
    if (game_)
        giveUp("The game is running already.");
    game_ = std::make_unique<desktop::RunningGame>(profile_, device, keyring);
    runFrame();
}

void Player::quit() {
    steps_.emplace_back("quit");
    game_.reset();
    // The next screenshot opens a new window, which takes the size that device has by then.
    window_.reset();
}

void Player::relaunch() {
    quit();
    launch();
}

void Player::enterBackground() {
    steps_.emplace_back("enter the background");
    runningGame().enterBackground();
}

void Player::enterForeground() {
    steps_.emplace_back("enter the foreground");
    runningGame().enterForeground();
    runFrame();
}

bool Player::hasEnded() const {
    return !game_ || director().isEnding();
}

void Player::tap(const Target& target) {
    steps_.push_back("tap " + target.description());
    finger_ = restingSpot(target);
    touchDispatcher().begin(finger_);
    runFrame();
    release();
}

void Player::drag(const Target& from, const Target& to) {
    press(from);
    moveTo(to);
    wait(kRestBeforeRelease);
    release();
}

void Player::dragBy(const Target& from, Point distance) {
    press(from);
    // Counts from finger_, which press has just set to the resting spot, not from the target's
    // present place.
    moveTo(finger_ + distance);
    wait(kRestBeforeRelease);
    release();
}

void Player::press(const Target& target) {
    steps_.push_back("press " + target.description());
    finger_ = restingSpot(target);
    touchDispatcher().begin(finger_);
    runFrame();
}

void Player::moveTo(const Target& target) {
    steps_.push_back("move to " + target.description());
    glideTo(restingSpot(target));
}

void Player::release() {
    touchDispatcher().end(finger_);
    runFrame();
}

void Player::type(const std::string& text) {
    steps_.push_back("type \"" + text + "\"");
    if (!runUntil([] { return keyDispatcher().focus() != nullptr; }, kPatience))
        giveUp("No text field has the keyboard.");

    // In UTF-8 the bytes after a character's first match 10xxxxxx, so é (C3 A9) reaches the
    // dispatcher whole.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    for (auto start = text.begin(); start != text.end();) {
        const auto end = std::find_if_not(start + 1, text.end(), continuesCharacter);
        if (*start == '\b')
            keyDispatcher().pressBackspace();
        else
            keyDispatcher().type({start, end});
        start = end;
    }
    runFrame();
}

void Player::pressBack() {
    steps_.emplace_back("press back");
    keyDispatcher().pressBack();
    runFrame();
}

void Player::pressMenu() {
    steps_.emplace_back("press menu");
    keyDispatcher().pressMenu();
    runFrame();
}

void Player::expect(const Target& target, float patience) {
    waitUntil(
        target.description() + " is in sight", [&] { return sees(target); }, patience);
}

void Player::expectGone(const Target& target, float patience) {
    waitUntil(
        target.description() + " is gone", [&] { return !sees(target); }, patience);
}

void Player::screenshot(const std::string& name) {
    runningGame();
    saveScreenshot(name);
    for (const Seen& seen : nodeOf<Label>().matches()) {
        const auto& label = static_cast<const Label&>(*seen.node);
        if (label.overflowsBox())
            ADD_FAILURE() << "In " << name << ", \"" << label.text() << "\" overflows its box of " << label.width()
                          << " x " << label.height() << " at size " << label.fontSize();
    }
}

void Player::wait(float seconds) {
    runUntil([] { return false; }, seconds);
}

void Player::waitUntil(const std::string& what, const Condition& condition, float patience) {
    steps_.push_back("wait until " + what);
    if (!runUntil(condition, patience))
        giveUp(format("Waited %g s in vain until %s.", patience, what.c_str()));
}

void Player::giveUp(const std::string& trouble) {
    ADD_FAILURE() << trouble << failureReport();
    // GoogleTest takes this exception to mean that the failure has been reported.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, nullptr, -1, trouble.c_str()});
}

std::string Player::failureReport() {
    // The flag is set before the screenshot is taken, so trouble on the way cannot add a second
    // report. Without a game there is no sight to describe.
    if (std::exchange(failureReported_, true) || !game_)
        return {};
    std::string report = "\nLast steps:";
    // Starts at most kReportedSteps from the end: 30 steps start at index 18, 5 steps at 0, as the
    // min keeps the unsigned difference from wrapping.
    for (std::size_t i = steps_.size() - std::min(steps_.size(), kReportedSteps); i < steps_.size(); ++i)
        report += "\n  " + steps_[i];
    return report + "\n" + describeSight() + "\nScreenshot: " + saveScreenshot("failed/" + currentTestName());
}

void Player::runFrame() {
    runningGame();
    // Anything sent since the last frame is settled before the clock moves, so the real time that
    // a reply takes costs no virtual time.
    holdTime();
    sandbox_.moveClock(director().frameInterval());
    if (director().isAnimating() && !hasEnded())
        director().step(director().frameInterval());
    // The step may have sent requests; their replies are taken in now, so that the caller's next
    // check sees the result.
    holdTime();
}

void Player::holdTime() {
    // Measured on the steady clock, since the sandbox's clock stands still in here.
    const auto deadline = std::chrono::steady_clock::now() + kLongestHold;
    while (director().isAnimating() && !hasEnded() && isWaitingForOthers()) {
        if (std::chrono::steady_clock::now() > deadline)
            giveUp("A reply or a transfer never came. Unanswered:" + unansweredRequests());
        std::this_thread::sleep_for(kHoldPollInterval);
        // A frame of no duration takes in whatever has arrived.
        director().step(0);
    }
}

bool Player::isWaitingForOthers() const {
    // The server gets its turn first, so that the answers below reflect what it has just done.
    beforeTimePasses();
    const auto* start = kvor::findScreen<kvor::StartLayer>();
    return kvor::service().isBusy() || http::isBusy() || (start && start->isTransferring()) ||
           std::ranges::any_of(holds_, [](const Condition& busy) { return busy(); });
}

bool Player::runUntil(const Condition& condition, float patience) {
    // The condition is tested before the frames left, so one that holds already costs no frame,
    // and the state after the last frame still counts. With frames of 1/60 s, a patience of 0.1 s
    // allows 6.
    for (long frames = std::lround(patience / director().frameInterval()); !condition(); --frames) {
        if (frames <= 0)
            return false;
        runFrame();
    }
    return true;
}

// Waits for the target to be seen, then for its area to stay the same through kRestingTime; one
// that does not come to rest is used after kLongestSettling. The spot is asked for afterwards, so
// it is where the target lies by then.
Point Player::restingSpot(const Target& target) {
    const long restingFrames = std::lround(kRestingTime / director().frameInterval());
    std::optional<Rect> lastArea;
    long framesUnchanged = 0;
    const auto rests = [&] {
        const auto found = target.matches();
        const auto area = found.empty() ? std::nullopt : std::optional(found.back().area);
        // The exchange stores the new area and yields the former one to compare; a first sighting
        // or a moved area starts the count at 0.
        framesUnchanged = area && area == std::exchange(lastArea, area) ? framesUnchanged + 1 : 0;
        return framesUnchanged >= restingFrames || (area && !found.back().node);
    };

    if (runUntil([&] { return sees(target); }, kPatience))
        runUntil(rests, kLongestSettling);
    const auto spot = target.spot();
    if (!spot)
        giveUp(target.description() + " is not in sight.");
    return *spot;
}

void Player::glideTo(Point end) {
    const Point start = finger_;
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Reckoned from the start each time, so rounding does not add up: frame 4 of 8 is halfway
        // and frame 8 is at the end.
        finger_ = start + (end - start) * (static_cast<float>(frame) / kDragFrames);
        touchDispatcher().move(finger_);
        runFrame();
    }
}

desktop::RunningGame& Player::runningGame() {
    if (!game_)
        giveUp("The game has not been launched.");
    return *game_;
}

std::string Player::saveScreenshot(const std::string& name) {
    if (!window_)
        window_ = std::make_unique<Window>(WindowOptions{.size = device.screen, .offscreen = true});
    std::string path = buildFolder() + "screens/" + name + ".png";
    EXPECT_TRUE(window_->saveScreenshot(path)) << "Cannot write " << path;
    return path;
}

}  // namespace support

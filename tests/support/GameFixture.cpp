/*
 * Builds a bare engine with one running scene for each test and takes it down afterwards. Time
 * passes only in advance, which tap uses as well for its one frame.
 */
#include "tests/support/GameFixture.h"

#include <cmath>

#include "core/AppDelegate.h"
#include "core/player/userManager.h"
#include "engine/input/TouchDispatcher.h"

namespace support {
namespace {

using namespace kvor;

constexpr Size kDesignSize{960, 640};
constexpr float kFrame = 1.f / 30;

}  // namespace

GameFixture::GameFixture() {
    director().setDesignResolution(kDesignSize, ResolutionPolicy::FixedHeight);
    const auto scene = Scene::create();
    director().runScene(scene);
    game().runningScene = scene;
    game().loadSkillTable();
}

GameFixture::~GameFixture() {
    director().shutDown();
    // The application's end is what ends the singletons.
    std::make_unique<AppDelegate>().reset();
    director().shutDown();
}

UserInfo& GameFixture::signIn(const std::string& name) {
    me = name;
    return userManager::getSingle()->init(name);
}

void GameFixture::advance(float seconds) {
    // Rounds to whole frames but runs at least one: 0.5 seconds make 15 frames, and 0.01 seconds
    // still make one.
    for (long frames = std::max(std::lround(seconds / kFrame), 1L); frames > 0; --frames) {
        // The clock moves first, so the frame already sees the new time.
        sandbox.moveClock(kFrame);
        director().step(kFrame);
    }
}

void GameFixture::tap(const Target& target) {
    const auto spot = target.spot();
    // A failed assertion leaves only this method; the test that called it goes on.
    ASSERT_TRUE(spot) << "Cannot tap " << target.description() << ". " << describeSight();
    touchDispatcher().begin(*spot);
    touchDispatcher().end(*spot);
    advance(kFrame);
}

}  // namespace support

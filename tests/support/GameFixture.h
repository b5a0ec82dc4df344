#pragma once

#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "core/player/UserInfo.h"
#include "tests/support/RecordingJavaHost.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Sight.h"

namespace support {

/// The engine, the packaged tables and an empty running scene of 1136 x 640, without a window, a root
/// layer or a server. Every singleton ends with the test, and a logged error fails it.
class GameFixture : public testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    /// Makes a new record at the start of the campaign the own player's.
    static kvor::UserInfo& signIn(const std::string& name = "Tester");

    /// Runs frames for this long, and the wall clock with them.
    void advance(float seconds);
    /// Through the real dispatcher, then one frame. The target must be in sight.
    void tap(const Target& target);

    Sandbox sandbox;
    RecordingJavaHost java;
};

}  // namespace support

#pragma once

#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "localserver/LocalServer.h"
#include "tests/support/Player.h"

namespace support {

/// A test that plays the real application in a fresh profile, against a local server of its own.
/// Any logged error fails it.
///
///     TEST_F(Journey, BackKeyAsksBeforeLeaving) {
///         player.launch();
///         player.pressBack();
///         player.screenshot("exit-box");
///         player.tap(kvor::text(kvor::Text::Cancel));
///     }
class Journey : public testing::Test {
protected:
    Journey();
    void TearDown() override;

    Sandbox sandbox;
    /// On free ports and on the sandbox's clock. It outlives a relaunch.
    localserver::LocalServer server;
    Player player{sandbox};
};

}  // namespace support

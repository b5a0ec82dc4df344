#pragma once

namespace engine {
class Window;
}

namespace desktop {

class RunningGame;

/// From now on SIGINT, SIGTERM and SIGHUP end the main loop in good order; the same signal again kills.
void catchStopSignals();

/// Runs frames, sleeping between them, until the game ends, the window is closed or a signal comes.
void runMainLoop(engine::Window& window, RunningGame& game);

}  // namespace desktop

#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// The root of everything that is drawn.
class Scene : public Node {
public:
    static Ref<Scene> create();
};

enum class ResolutionPolicy { ShowAll = 2, FixedHeight = 3 };

/// What a game gives the engine; the shell that owns the window calls it.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

/// Runs the scene: time, input and drawing. It works without a window, and then draws nothing.
class Director {
public:
    /// The size of the screen before a design resolution is chosen.
    Size frameSize() const;
    void setFrameSize(Size size);
    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// The visible area in design points.
    Size winSize() const;

    float frameInterval() const;
    void setFrameInterval(float seconds);
    /// Multiplies the time that actions, timers and armatures see.
    float timeScale() const;
    void setTimeScale(float scale);

    void runScene(Scene* scene);
    Scene* runningScene() const;

    /// Advances by one frame without drawing, then destroys what lost its last reference.
    void step(float seconds);
    /// Draws the scene now, without advancing time.
    void draw();
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const;

    /// Runs the task on the main thread at the start of the next frame. Any thread may call it.
    void post(std::function<void()> task);

    /// Asks the shell to end the application after this frame.
    void end();
    bool isEnding() const;
    /// Takes the scene off the stage and returns the whole engine to its initial state.
    void shutDown();
};

Director& director();

inline Size winSize() {
    return director().winSize();
}

}  // namespace engine

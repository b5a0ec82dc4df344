#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Window;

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
    Size frameSize() const { return state_.frameSize; }
    void setFrameSize(Size size) { state_.frameSize = size; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// The visible area in design points.
    Size winSize() const;

    float frameInterval() const { return state_.frameInterval; }
    void setFrameInterval(float seconds) { state_.frameInterval = seconds; }
    /// Multiplies the time that actions, timers and armatures see.
    float timeScale() const;
    void setTimeScale(float scale);

    Scheduler& scheduler();

    /// Replaces the running scene at once.
    void runScene(Scene* scene);
    Scene* runningScene() const { return state_.scene; }

    /// Advances by one frame without drawing, then destroys what lost its last reference.
    void step(float seconds);
    /// Draws the scene now, without advancing time.
    void draw();
    /// Whether the shell should step and draw; it should not while the application is in the background.
    void startAnimation() { state_.animating = true; }
    void stopAnimation() { state_.animating = false; }
    bool isAnimating() const { return state_.animating; }

    /// Runs the task on the main thread at the start of the next frame. Any thread may call it.
    void post(std::function<void()> task);

    /// Asks the shell to end the application after this frame.
    void end() { state_.ending = true; }
    bool isEnding() const { return state_.ending; }
    /// Takes the scene off the stage and returns the whole engine to its initial state.
    void shutDown();

private:
    friend class Window;

    struct State {
        Size frameSize{1136, 640};
        std::optional<Size> designSize;
        ResolutionPolicy policy = ResolutionPolicy::ShowAll;
        float frameInterval = 1.f / 60;
        bool animating = true;
        bool ending = false;
        Ref<Scene> scene;
        Ref<Scheduler> scheduler;
    };

    std::vector<std::function<void()>> takePostedTasks();

    State state_;
    Window* window_ = nullptr;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

Director& director();

inline Size winSize() {
    return director().winSize();
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

union SDL_Event;

namespace engine {

class GraphicsDevice;
class TextReceiver;

struct WindowOptions {
    std::string title{};
    Size size{1136, 640};
    bool fullscreen = false;
    /// Needs no display and shows nothing; it draws only for `capture`.
    bool offscreen = false;
};

enum class WindowEvent { CloseRequested, Minimised, Restored };

/// The one window. While it exists the director draws into it, scaled to fit between black bars.
/// It leaves the director's frame size, and the process's signals, to its owner.
class Window {
public:
    /// Throws `std::runtime_error` with the reason when there is no display or no OpenGL ES 2.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Hands waiting mouse, key and text input to the dispatchers, and the rest to `onEvent`.
    void pollEvents(const std::function<void(WindowEvent)>& onEvent);
    /// Draws the running scene and shows it. `Director::draw` calls this.
    void present();
    /// Draws the running scene and reads the window's pixels back.
    Image capture();
    /// `capture` into a PNG file, making its folders.
    [[nodiscard]] bool saveScreenshot(const std::string& path);

private:
    struct Platform;

    void render();
    Size pixelSize() const;
    Rect viewport() const;
    Transform designToWindow() const;
    void followMinimising(const std::function<void(WindowEvent)>& onEvent);
    void handleMouse(const SDL_Event& event);
    void followTextFocus();

    std::unique_ptr<Platform> platform_;
    std::shared_ptr<GraphicsDevice> device_;
    Renderer renderer_;
    const TextReceiver* typingInto_ = nullptr;
    bool offscreen_;
    bool minimised_ = false;
};

}  // namespace engine

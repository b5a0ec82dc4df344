/*
 * Owns the window and its OpenGL context, turns system events into calls on the touch and key
 * dispatchers, and draws the director's scene. Three spaces meet here: design points and drawable
 * pixels, which count upwards, and window units, which count downwards. The viewport fits the
 * first into the second, and mouse positions and typing areas are converted through that same
 * viewport, so input stays aligned with the picture. The platform is declared before the graphics
 * device, so the window releases the device while the context still exists.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

void require(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::runtime_error(format("Cannot %s: %s", what, SDL_GetError()));
}

struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The override priority wins over a driver chosen in the environment. The driver is picked
        // when the video system starts, so this must come before it.
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* openWindow(const WindowOptions& options) {
    // The attributes apply to windows created afterwards, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Each nested mask takes a stencil bit of its own, so eight bits allow eight levels.
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(options.size.width), static_cast<int>(options.size.height), flags);
}

void pasteClipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    const std::string text = clipboard ? clipboard.get() : "";
    // Return is typed as a line break, so a pasted break would act like that key. Of the two lines
    // "ab" and "cd" only "ab" is typed, and text that begins with a break types nothing.
    if (const std::string firstLine = text.substr(0, text.find_first_of("\r\n")); !firstLine.empty())
        keyDispatcher().type(firstLine);
}

void handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Stands before the repeat check so that holding the key keeps deleting; the keys below act
    // once per press.
    if (key == SDLK_BACKSPACE)
        keyDispatcher().pressBackspace();
    if (event.repeat)
        return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        keyDispatcher().pressBack();
    else if (key == SDLK_MENU || key == SDLK_APPLICATION)
        keyDispatcher().pressMenu();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        keyDispatcher().type("\n");
    else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        pasteClipboard();
}

}  // namespace

struct Window::Platform {
    explicit Platform(const WindowOptions& options) : video(options.offscreen) {
        window.reset(openWindow(options));
        require(window != nullptr, "open a window");
        context.reset(SDL_GL_CreateContext(window.get()));
        require(context != nullptr, "start OpenGL ES 2");
        // Needs a current context, which creating one has just provided.
        SDL_GL_SetSwapInterval(1);
        // SDL may begin with text input switched on. Turning it off agrees with typingInto_, which
        // starts with no receiver.
        SDL_StopTextInput();
    }

    // The order matters: members are destroyed from the last to the first, so the context goes
    // before its window and the window before the video system.
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options)
    : platform_(std::make_unique<Platform>(options)),
      device_(std::make_shared<GraphicsDevice>()),
      offscreen_(options.offscreen) {
    director().window_ = this;
}

Window::~Window() {
    director().window_ = nullptr;
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(platform_->window.get(), &width, &height);
    return {width, height};
}

Rect Window::viewport() const {
    const Size pixels = pixelSize();
    const Size view = winSize();
    // The smaller ratio fits both sides. A view of 1136 by 640 in 1920 by 1080 pixels is scaled by
    // 1.6875 to 1917 by 1080, with one pixel of bar on the left and two on the right.
    const Size fitted = view * std::min(pixels.width / view.width, pixels.height / view.height);
    const Size whole{std::round(fitted.width), std::round(fitted.height)};
    return {{std::floor((pixels.width - whole.width) / 2), std::floor((pixels.height - whole.height) / 2)}, whole};
}

Transform Window::designToWindow() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(platform_->window.get(), &width, &height);
    const float unitsPerPixel = static_cast<float>(width) / pixelSize().width;
    const Rect area = viewport();
    // The right-hand step applies first: design points to pixels, then pixels to window units with
    // y turned over. With a view and window of 1136 by 640 and 2272 by 1280 pixels, the point
    // (100, 50) becomes the pixel (200, 100) and then (100, 590).
    return Transform::placing({0, height}, 0, unitsPerPixel, -unitsPerPixel) *
           Transform::placing(area.origin, 0, area.size.width / winSize().width,
                              area.size.height / winSize().height);
}

void Window::pollEvents(const std::function<void(WindowEvent)>& onEvent) {
    // The focus may have moved since the last poll. It is checked again after each event, as
    // handling one may move it too.
    followTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: onEvent(WindowEvent::CloseRequested); break;
            case SDL_WINDOWEVENT: followMinimising(onEvent); break;
            case SDL_KEYDOWN: handleKey(event.key); break;
            case SDL_TEXTINPUT: keyDispatcher().type(event.text.text); break;
            default: handleMouse(event);
        }
        followTextFocus();
    }
}

void Window::followMinimising(const std::function<void(WindowEvent)>& onEvent) {
    const bool minimised = (SDL_GetWindowFlags(platform_->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    // Window events of every kind lead here, so only a real change of state goes further.
    if (std::exchange(minimised_, minimised) == minimised)
        return;
    touchDispatcher().cancel();
    onEvent(minimised ? WindowEvent::Minimised : WindowEvent::Restored);
}

void Window::handleMouse(const SDL_Event& event) {
    const auto at = [this](int x, int y) { return designToWindow().inverse().apply({x, y}); };
    if (event.type == SDL_MOUSEMOTION) {
        touchDispatcher().move(at(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        // Only a press has to lie within the view, so clicks on the black bars do nothing, while a
        // drag that leaves the view can still move and end.
        if (const Point location = at(event.button.x, event.button.y); Rect({}, winSize()).contains(location))
            touchDispatcher().begin(location);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        touchDispatcher().end(at(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // Both directions of the wheel become one number: a step up gives 1, a step to the right
        // gives -1.
        touchDispatcher().turnWheel(at(x, y), event.wheel.preciseY - event.wheel.preciseX);
    }
}

void Window::followTextFocus() {
    const TextReceiver* focus = keyDispatcher().focus();
    // The previous receiver is only compared, never dereferenced, so it may already be gone.
    if (std::exchange(typingInto_, focus) == focus)
        return;
    if (!focus) {
        SDL_StopTextInput();
        return;
    }
    // Taking the bounds puts the turned-over corners back in order, so minY is the upper edge in
    // the window.
    const Rect area = designToWindow().bounds(focus->typingArea());
    SDL_Rect rect{static_cast<int>(area.minX()), static_cast<int>(area.minY()), static_cast<int>(area.size.width),
                  static_cast<int>(area.size.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void Window::render() {
    const Rect area = viewport();
    if (Scene* scene = director().runningScene())
        device_->draw(renderer_.record(*scene, winSize(), area.size.height / winSize().height), area);
    else
        device_->draw({}, area);
}

void Window::present() {
    if (offscreen_ || minimised_)
        return;
    render();
    SDL_GL_SwapWindow(platform_->window.get());
}

Image Window::capture() {
    render();
    // Read before any swap, which would leave the back buffer undefined.
    return device_->readPixels(pixelSize());
}

bool Window::saveScreenshot(const std::string& path) {
    // The result is not needed: if the folder could not be made, saving the file fails.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return capture().savePng(path);
}

}  // namespace engine

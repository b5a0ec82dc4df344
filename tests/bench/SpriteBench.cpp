#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/bench/Bench.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/Sandbox.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kFrames = 100;
constexpr int kRounds = 3;
constexpr float kFrameSeconds = 1.f / 60;
constexpr auto kPicture = "artresource/Icon/a/antiair.png";
constexpr float kMargin = 20;

/// Where each sprite is in a frame and how far it has turned: every sprite sweeps the whole window.
struct Pose {
    Point centre;
    float degrees;
};

Pose poseOf(int sprite, int frame) {
    const float time = static_cast<float>(frame) * kFrameSeconds;
    const auto phase = static_cast<float>(sprite);
    const Size half{FrameTimer::kWindowSize.width / 2 - kMargin, FrameTimer::kWindowSize.height / 2 - kMargin};
    return {{half.width + kMargin + half.width * std::sin(0.7f * time + phase),
             half.height + kMargin + half.height * std::cos(1.1f * time + 2 * phase)},
            std::fmod(phase * 7 + static_cast<float>(frame) * 3, 360.f)};
}

double framesPerSecond(double milliseconds) {
    return kFrames * 1000 / milliseconds;
}

/// Our sprites in a scene of their own, moved and turned before each frame, which the director steps and
/// the renderer batches and draws.
double ourFramesPerSecond() {
    const support::Sandbox sandbox;
    FrameTimer timer;
    const auto scene = Scene::create();
    director().runScene(scene);
    std::vector<Sprite*> sprites;
    sprites.reserve(kSprites);
    for (int i = 0; i < kSprites; ++i)
        sprites.push_back(scene->add(Sprite::create(kPicture)));

    const Stopwatch watch;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int i = 0; i < kSprites; ++i) {
            const Pose pose = poseOf(i, frame);
            sprites[i]->setPosition(pose.centre);
            sprites[i]->setRotation(pose.degrees);
        }
        timer.runFrame(kFrameSeconds);
    }
    const double spent = watch.milliseconds();
    director().shutDown();
    return framesPerSecond(spent);
}

template <class T, void (*Destroy)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Destroy(owned); })>;

template <class T>
T* required(T* made) {
    if (!made)
        throw std::runtime_error(SDL_GetError());
    return made;
}

/// The same sprites, picture and window drawn through SDL_Renderer on OpenGL ES 2, with one pixel read back
/// at the end of each frame as ours does.
double sdlRendererFramesPerSecond() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Linear filtering, as ours has: the default, nearest, is cheaper and looks worse on a turned sprite.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
    {
        const auto size = FrameTimer::kWindowSize;
        const Owned<SDL_Window, SDL_DestroyWindow> window(required(SDL_CreateWindow(
            "SDL_Renderer", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_OPENGL)));
        const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
            required(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED)));
        const Owned<SDL_Texture, SDL_DestroyTexture> texture(
            required(IMG_LoadTexture(renderer.get(), (support::assetFolder() + kPicture).c_str())));
        int width = 0, height = 0;
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);

        const Stopwatch watch;
        for (int frame = 0; frame < kFrames; ++frame) {
            SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
            SDL_RenderClear(renderer.get());
            for (int i = 0; i < kSprites; ++i) {
                const Pose pose = poseOf(i, frame);
                const SDL_FRect area{pose.centre.x - static_cast<float>(width) / 2,
                                     size.height - pose.centre.y - static_cast<float>(height) / 2,
                                     static_cast<float>(width), static_cast<float>(height)};
                SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &area, -pose.degrees, nullptr,
                                  SDL_FLIP_NONE);
            }
            Uint32 pixel = 0;
            SDL_Rect corner{0, 0, 1, 1};
            SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        }
        const double spent = watch.milliseconds();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return framesPerSecond(spent);
    }
}

}  // namespace

// Frames a second for 2,000 sprites of one 35 x 35 picture that move across a window of 1136 x 640 and turn,
// ours over SDL_Renderer's, on the same OpenGL ES in the same process. A frame is everything from placing
// the sprites to the rasteriser's end: for ours the director's step, the scene walk, batching and drawing.
// The two take turns, three times, and the best of each counts, so that a burst of work elsewhere on the
// machine is less likely to decide the figure.
void measureSprites() {
    double ours = 0;
    double theirs = 0;
    for (int round = 0; round < kRounds; ++round) {
        ours = std::max(ours, ourFramesPerSecond());
        theirs = std::max(theirs, sdlRendererFramesPerSecond());
    }
    report("sprites_vs_sdl_renderer", ours / theirs);
}

}  // namespace bench

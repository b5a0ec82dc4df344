#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {
class GraphicsDevice;
class Window;
}  // namespace engine

// What the groups of measurements share. Each group runs in a process of its own and prints its figures.

namespace bench {

/// Prints "name: value" on standard output.
void report(const std::string& name, double value);

/// The value below which this fraction of the values lie, by the nearest rank.
double percentile(std::vector<double> values, double fraction);
/// Of this process, from the kernel: resident now, and the most it has been.
double residentMegabytes();
double peakResidentMegabytes();
/// Keeps this process, and the threads it starts from now on, on the processor it runs on.
void stayOnOneCore();

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// In milliseconds, one of each for each frame.
struct FrameTimes {
    std::vector<double> cpu;
    std::vector<double> total;
};

/// Steps the running scene one frame at a time, and times each frame twice: up to the end of the scene walk
/// and batching, and up to the moment the rasteriser has finished drawing it into an offscreen window of
/// 1136 x 640 pixels. The window's OpenGL ES may be software, as it is on a machine without a display.
class FrameTimer {
public:
    static constexpr engine::Size kWindowSize{1136, 640};

    FrameTimer();
    ~FrameTimer();

    void runFrame(float seconds);

    const FrameTimes& times() const { return times_; }

private:
    std::unique_ptr<engine::Window> window_;
    std::shared_ptr<engine::GraphicsDevice> device_;
    engine::Renderer renderer_;
    FrameTimes times_;
};

// The groups of measurements. A fault of the game is reported as a failure of GoogleTest, or thrown.

void measureFrames();
void measureSprites();
void measureBattles();
void measureBattleMemory();
void measureFirstFrame();
void measureScreens();

}  // namespace bench

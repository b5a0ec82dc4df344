/*
 * Takes the readings behind the figures: memory from the kernel's status file, and frame times
 * from an offscreen window. runFrame carries one frame from the director's step through the
 * renderer's draw list to the device. Its samples pile up for the life of the FrameTimer, and
 * percentile reduces such a list to one number.
 */
#include "tests/bench/Bench.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

namespace bench {
namespace {

/// A field of /proc/self/status, given in kilobytes there.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a field from matching a longer name that begins with it.
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

}  // namespace

void report(const std::string& name, double value) {
    std::printf("%s: %.2f\n", name.c_str(), value);
    std::fflush(stdout);
}

double percentile(std::vector<double> values, double fraction) {
    // Must come before the clamp, whose upper bound may not be below 1.
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // Five values at 0.5 give 2.5, so rank 3 and index 2, the middle one.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double residentMegabytes() {
    return statusMegabytes("VmRSS");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM");
}

void stayOnOneCore() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(sched_getcpu(), &cores);
    sched_setaffinity(0, sizeof(cores), &cores);
}

FrameTimer::FrameTimer()
    : window_(std::make_unique<engine::Window>(engine::WindowOptions{.size = kWindowSize, .offscreen = true})),
      device_(std::make_shared<engine::GraphicsDevice>()) {}

// Defined here because unique_ptr needs the whole Window type to delete it.
FrameTimer::~FrameTimer() = default;

void FrameTimer::runFrame(float seconds) {
    using namespace engine;
    const Stopwatch watch;
    director().step(seconds);
    const Size view = winSize();
    const DrawList& list = renderer_.record(*director().runningScene(), view, kWindowSize.height / view.height);
    times_.cpu.push_back(watch.milliseconds());
    device_->draw(list, {{}, kWindowSize});
    // Reading a pixel back waits until the rasteriser has drawn the whole frame.
    device_->readPixels({1, 1});
    times_.total.push_back(watch.milliseconds());
}

}  // namespace bench

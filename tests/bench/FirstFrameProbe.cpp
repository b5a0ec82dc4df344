// Loaded into the game by the benchmark. When the first frame has been shown it writes the time, in
// nanoseconds on the monotonic clock, to the file descriptor in KVOR_FIRST_FRAME_FD, and asks the game to end.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool shown = false;
    swap(window);
    const char* descriptor = std::getenv("KVOR_FIRST_FRAME_FD");
    if (shown || !descriptor)
        return;
    shown = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    dprintf(std::atoi(descriptor), "%lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
    std::raise(SIGTERM);
}

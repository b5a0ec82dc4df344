#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "tests/bench/Bench.h"
#include "tests/support/BuildPaths.h"

extern char** environ;

namespace bench {
namespace {

constexpr int kLaunches = 5;

std::string makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "kvor-bench-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot make " + path);
    return path;
}

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

/// Starts the game with the probe loaded, and returns the milliseconds until it has shown its first frame.
double launch(const std::string& dataFolder) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("Cannot make a pipe");
    const std::string probe = KVOR_FIRST_FRAME_PROBE;
    std::vector<std::string> settings{"XDG_DATA_HOME=" + dataFolder, "SDL_VIDEODRIVER=offscreen",
                                      "SDL_AUDIODRIVER=dummy", "LD_PRELOAD=" + probe,
                                      "KVOR_FIRST_FRAME_FD=" + std::to_string(pipe[1])};
    std::vector<char*> environment;
    for (char** each = environ; *each; ++each)
        environment.push_back(*each);
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    std::string program = support::buildFolder() + "kvor";
    char* arguments[] = {program.data(), nullptr};

    const long long started = monotonicNanoseconds();
    pid_t game = 0;
    const int failure = posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments, environment.data());
    close(pipe[1]);
    if (failure != 0)
        throw std::runtime_error("Cannot start " + program);
    char shown[32]{};
    const ssize_t read = ::read(pipe[0], shown, sizeof shown - 1);
    close(pipe[0]);
    int status = 0;
    waitpid(game, &status, 0);
    if (read <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " showed no frame, or did not end in order");
    return static_cast<double>(std::stoll(shown) - started) / 1e6;
}

}  // namespace

// From starting the real program, in a profile of its own, offscreen and with the local server that it starts
// itself (unless one is running already), to the moment its first frame has been drawn and shown. The middle
// of five launches, the first of which also makes the profile and the server's data.
void measureFirstFrame() {
    const std::string dataFolder = makeTemporaryFolder();
    std::vector<double> launches;
    launches.reserve(kLaunches);
    for (int i = 0; i < kLaunches; ++i)
        launches.push_back(launch(dataFolder));
    std::filesystem::remove_all(dataFolder);
    report("first_frame_ms", percentile(launches, 0.5));
}

}  // namespace bench

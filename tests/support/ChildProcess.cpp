/*
 * Starts this same executable again for one chosen test and keeps track of how that process ends.
 * The wait status is stored the first time the end is noticed, and later calls answer from it. All
 * waiting goes through isRunning or kill, so the process is reaped once.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace support {

ChildProcess::ChildProcess(const std::string& testName, const std::string& variable, const std::string& value,
                           const std::string& outputFile) {
    const std::string setting = variable + "=" + value;
    // The setting goes before the inherited variables, so that a lookup taking the first match
    // finds it even if the name is already set.
    std::vector<char*> environment{const_cast<char*>(setting.c_str())};
    for (char** each = environ; *each; ++each)
        environment.push_back(*each);
    environment.push_back(nullptr);

    const std::string filter = "--gtest_filter=" + testName;
    const std::array<const char*, 4> arguments{"/proc/self/exe", "--gtest_also_run_disabled_tests", filter.c_str(),
                                               nullptr};
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // These actions run in order: the file is opened as standard output first, then standard error
    // is pointed at it.
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    const int failure = posix_spawn(&pid_, "/proc/self/exe", &output, nullptr, const_cast<char**>(arguments.data()),
                                    environment.data());
    posix_spawn_file_actions_destroy(&output);
    if (failure != 0)
        throw std::runtime_error("cannot start " + testName);
}

ChildProcess::~ChildProcess() {
    kill();
}

// waitpid gives 0 while the child runs. Once it is reaped its id may be reused, so a stored status
// must prevent another wait.
bool ChildProcess::isRunning() {
    if (status_)
        return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0)
        return true;
    status_ = status;
    return false;
}

// A child that ends just after this check still holds its id until the wait below, so the signal
// cannot reach a stranger.
void ChildProcess::kill() {
    if (!isRunning())
        return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = status;
}

// Polls every 10 ms. When time runs out the child is left running and the answer is -1.
int ChildProcess::finish(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (isRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return status_.value_or(-1);
}

bool exitedCleanly(int status) {
    // The -1 of an unfinished child is ruled out before the macros take the status apart.
    return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace support

#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace support {

/// A test of this program that runs in a process of its own, started by another test, which chooses it by name
/// and hands it one variable of the environment. Its output goes to a file.
class ChildProcess {
public:
    ChildProcess(const std::string& testName, const std::string& variable, const std::string& value,
                 const std::string& outputFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Kills the process if it is still running.
    ~ChildProcess();

    bool isRunning();
    /// Ends it at once, whatever it is doing, and waits for the end.
    void kill();
    /// Waits, in real time, for the process to end, and tells how it did: a status of `waitpid`, or -1.
    int finish(std::chrono::milliseconds patience);
    /// The status of `waitpid` once it has ended.
    std::optional<int> status() const { return status_; }

private:
    pid_t pid_ = 0;
    std::optional<int> status_;
};

/// Whether the status is that of a test that passed.
bool exitedCleanly(int status);

}  // namespace support

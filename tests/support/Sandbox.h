#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace support {

/// Keeps a test of the game apart from the machine: a temporary writable folder, a wall clock that moves
/// only when told to, no sound, and a log of its own. An error that is left in that log fails the test.
class Sandbox {
public:
    Sandbox();
    /// In a folder that another process of the same test has prepared, and that outlives this sandbox.
    explicit Sandbox(std::string folder);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// Ends in "/".
    const std::string& folder() const { return folder_; }

    /// The clock starts at noon, local time, on Wednesday 15 May 2024.
    static double startingTime();
    void moveClock(double seconds) { clock_ = clock_ + seconds; }
    void setClock(double secondsSinceEpoch) { clock_ = secondsSinceEpoch; }

    /// Every line so far. With KVOR_TEST_LOG in the environment they are printed as well.
    std::vector<std::string> log() const;
    bool logged(const std::string& part) const;
    /// For a test that provokes errors: those that are taken fail nothing.
    std::vector<std::string> takeErrors();

private:
    void record(engine::LogLevel level, const std::string& line);

    std::string folder_;
    bool ownsFolder_ = true;
    std::atomic<double> clock_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
    engine::LogSink formerSink_;
};

}  // namespace support

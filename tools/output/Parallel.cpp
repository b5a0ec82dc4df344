/*
 * Spreads the calls over threads that draw the next index from a shared counter until it reaches
 * `count`, so a slow item holds up only its own thread.
 */
#include "tools/output/Parallel.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "tools/source/Problems.h"

namespace packer {

void forEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex problemsMutex;
    Problems problems;
    const auto drain = [&] {
        for (size_t index; (index = next++) < count;) {
            try {
                work(index);
            } catch (const std::runtime_error& error) {
                const std::lock_guard lock(problemsMutex);
                problems.attempt([&] { throw error; });
            }
        }
    };
    {
        // The end of this block joins the workers, so `problems` is complete before it is thrown.
        std::vector<std::jthread> workers;
        while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
            workers.emplace_back(drain);
        drain();
    }
    problems.throwIfAny();
}

}  // namespace packer

/*
 * Reads the system clock, or a replacement when one is set, for both whole and fractional seconds.
 */
#include "engine/base/WallClock.h"

#include <chrono>
#include <utility>

namespace engine {
namespace {

std::function<double()> replacement;

}  // namespace

std::time_t now() {
    // Drops the fraction: 12.9 becomes 12.
    return static_cast<std::time_t>(preciseNow());
}

double preciseNow() {
    if (replacement)
        return replacement();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<double()> clock) {
    replacement = std::move(clock);
}

}  // namespace engine

#pragma once

#include <ctime>
#include <functional>

namespace engine {

/// The device's clock, in seconds since the epoch. The only source of calendar time.
std::time_t now();

/// The same clock with fractions of a second, for measuring real time at any time scale.
double preciseNow();

/// Replaces the clock; an empty function restores the system's.
void setWallClock(std::function<double()> clock);

}  // namespace engine

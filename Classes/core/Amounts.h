#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kvor {

/// The sum, held within the range of `int`: an amount that a server gets wrong must not wrap around.
constexpr int saturatingSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

}  // namespace kvor

#pragma once

#include <cstddef>
#include <cstdlib>
#include <vector>

// Chance that no other client has to reproduce. Battle rules draw from `getRandonNum` instead.

namespace kvor {

/// From 0 to `count` - 1; `count` is above 0.
inline std::size_t randomIndex(std::size_t count) {
    return static_cast<std::size_t>(lrand48()) % count;
}

/// Null when there is nothing to choose from.
template <class T>
const T* randomElement(const std::vector<T>& choices) {
    return choices.empty() ? nullptr : &choices[randomIndex(choices.size())];
}

}  // namespace kvor

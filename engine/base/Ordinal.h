#pragma once

#include <type_traits>

namespace engine {

/// A tag, z-order or priority: takes an integer or any enum, so that callers can name their numbers.
struct Ordinal {
    int value = 0;

    constexpr Ordinal() = default;
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) constexpr Ordinal(T number)
        : value(static_cast<int>(number)) {}

    constexpr operator int() const { return value; }
};

}  // namespace engine

/*
 * Holds a colour as three byte channels with value equality, a few named constants, and a choice
 * of two blend modes.
 */
#pragma once

#include <cstdint>

namespace engine {

// White unless told otherwise; there is no alpha channel.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{166, 166, 166};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Cyan{0, 255, 255};
}  // namespace Colors

enum class Blend { Normal, Additive };

}  // namespace engine

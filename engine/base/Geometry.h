/*
 * Gives the engine its plane geometry as small float values. Point carries the arithmetic, Size
 * turns fractions of itself into points, and Rect joins a corner with a size and derives its edges
 * and centre on demand, so nothing needs updating when either changes. The Anchor constants are
 * points too, but hold fractions instead of positions.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

namespace engine {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// A position or offset in design points; y grows upward.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // The two coordinates may differ in number type, so Point{3, 0.5f} compiles without a cast at
    // the call.
    constexpr Point(Arithmetic auto px, Arithmetic auto py)
        : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    // A zero divisor is not caught; it yields infinities or NaN, which Transform::inverse passes
    // on.
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    // Exact, so positions that differ by rounding alone are unequal.
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto w, Arithmetic auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    /// The point at the given fractions of the width and the height.
    constexpr Point at(float across, float up) const { return {width * across, height * up}; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Arithmetic auto x, Arithmetic auto y, Arithmetic auto width, Arithmetic auto height)
        : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    // For Rect{10, 20, 200, 100} this is (10 + 100, 20 + 50) = (110, 70).
    constexpr Point centre() const { return origin + size.centre(); }

    /// Edges count as inside.
    constexpr bool contains(Point p) const {
        // A negative width or height puts the maximum below the minimum, so nothing is inside; NaN
        // coordinates fail too.
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        // Touching edges count: spans 0 to 10 and 10 to 15 meet, since 10 <= 10.
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
};

namespace Anchor {
// Fractions for Size::at: with Right, a 200 by 100 size gives (200 * 1, 100 * 0.5) = (200, 50).
inline constexpr Point BottomLeft{0, 0};
inline constexpr Point Bottom{0.5f, 0};
inline constexpr Point BottomRight{1, 0};
inline constexpr Point Left{0, 0.5f};
inline constexpr Point Centre{0.5f, 0.5f};
inline constexpr Point Right{1, 0.5f};
inline constexpr Point TopLeft{0, 1};
inline constexpr Point Top{0.5f, 1};
inline constexpr Point TopRight{1, 1};
}  // namespace Anchor

}  // namespace engine

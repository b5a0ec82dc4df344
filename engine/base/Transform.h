#pragma once

#include <algorithm>
#include <numbers>

#include "engine/base/Geometry.h"

namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// An affine map of the plane: where the two unit vectors and the origin go.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales, then turns clockwise, then moves to `position`.
    static Transform placing(Point position, float degrees = 0, float scaleX = 1, float scaleY = 1) {
        if (degrees == 0)
            return {{scaleX, 0}, {0, scaleY}, position};
        const float cos = std::cos(toRadians(degrees));
        const float sin = std::sin(toRadians(degrees));
        return {Point{cos, -sin} * scaleX, Point{sin, cos} * scaleY, position};
    }

    constexpr Point applyToOffset(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Point apply(Point point) const { return origin + applyToOffset(point); }

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }

    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A map that flattens the plane has no inverse; its result is not finite and lies in no rectangle.
    Transform inverse() const {
        Transform result{Point{yAxis.y, -xAxis.y} / determinant(), Point{-yAxis.x, xAxis.x} / determinant(), {}};
        result.origin = -result.applyToOffset(origin);
        return result;
    }

    /// The upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const {
        const Point corner = apply(rect.origin);
        const Point across = xAxis * rect.size.width;
        const Point up = yAxis * rect.size.height;
        return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
                corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
                std::abs(across.y) + std::abs(up.y)};
    }
};

}  // namespace engine

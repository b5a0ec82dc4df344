#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// One finger, in window coordinates (design points, y upward).
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

/// Whether a touch that a handler accepts is kept from the handlers after it.
enum class Swallow : bool { No, Yes };

}  // namespace engine

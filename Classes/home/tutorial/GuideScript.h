#pragma once

#include <optional>
#include <string>

#include "core/Engine.h"

namespace kvor {

/// What the overlay does with a touch.
enum class GuideTouch {
    Swallow = 0,
    HoleOnly = 2,
    PassAll = 3,
    TapCloses = 4,
    CloseAndPass = 6,
    TapAdvances = 7,
};

/// A rectangle by its size and centre. As a mask's hole, the empty one dims everything.
struct GuideHole {
    Size size{};
    Point centre{};
};

/// The hand comes in from `offset` and taps at `from`, or drags from there.
struct GuideGesture {
    Point offset;
    Point from;
    std::optional<Point> to{};
};

struct GuideSpeech {
    std::string text;
    bool showNext = false;
    std::optional<Point> at{};
};

/// What stands on the screen from the start of a step.
struct GuideScene {
    GuideTouch touch;
    int funnelStep = 0;
    std::optional<GuideHole> hole{};
    std::optional<GuideHole> frame{};
    std::optional<GuideGesture> gesture{};
    std::optional<GuideSpeech> speech{};
};

/// Nothing for a number that is no step.
std::optional<GuideScene> guideScene(int step);

/// The tutorial keeps its pace at any battle speed.
inline float unhurried(float seconds) {
    return seconds * director().timeScale();
}

/// The text with its first capital N replaced.
std::string fillPlaceholder(std::string text, const std::string& value);

}  // namespace kvor

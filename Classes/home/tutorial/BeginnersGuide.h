#pragma once

#include <string>
#include <variant>

#include "core/Engine.h"
#include "home/tutorial/GuideStep.h"

namespace kvor {

/// The skill icon that the country-skill hint points at.
struct SkillHintData {
    std::string skillName;
    std::string country;
    Point offsetFromCentre;
    Size size;
};

/// What some hints need to know: a skill icon, a card's centre, or a card's quality.
using GuideData = std::variant<std::monostate, SkillHintData, Point, int>;

/// The tutorial's overlay: one step at a time, above every screen.
class BeginnersGuide : public Layer {
public:
    static void ShowGuide(int step, const GuideData& data = {});
    static void RemoveGuide();

    /// Closes the overlay and shows another step.
    static void replace(int step);
    /// Moves on to `next` when the tutorial stands at `current`, and tells whether it did.
    static bool advance(int current, int next);
    /// Whether the hint's bit is set in `guideMark`.
    static bool wasShown(int hint);
};

}  // namespace kvor

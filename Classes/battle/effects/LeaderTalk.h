#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

/// A speech bubble that explains a skill. It takes every touch until it has gone.
class LeaderTalk : public Layer {
public:
    /// The bubble's tail points at `from`, a point of the window.
    static void Talk(const std::string& words, Point from, float delay);

    bool init(const std::string& words, Point from);
    bool ccTouchBegan(const Touch&) override { return true; }
};

}  // namespace kvor

#pragma once

#include <string>

#include "tools/source/SourceError.h"

namespace packer {

enum class State { Normal, Pressed, Disabled, Selected };

/// A picture ready to be drawn.
struct Picture {
    Location where;
    /// A frame's name, or the path of a loose file.
    std::string name;
    /// The path of its sheet without extension; empty for a loose file.
    std::string sheet;
    int width = 0;
    int height = 0;
    State state = State::Normal;
    std::string svg;

    /// Everything its pixels depend on.
    std::string recipe() const { return name + std::to_string(static_cast<int>(state)) + svg; }
};

}  // namespace packer

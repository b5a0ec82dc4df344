#pragma once

#include <array>
#include <string>
#include <string_view>

namespace packer {

/// Red, green, blue and alpha, each from 0 to 255.
struct Color {
    std::array<int, 4> channels{};

    /// Reads "#rrggbb" or "#rrggbbaa".
    static Color parse(std::string_view text);

    std::string text() const;
    Color mixed(const Color& other, double share) const;
    Color withAlpha(double alpha) const;
    double alpha() const { return channels[3] / 255.0; }
};

}  // namespace packer

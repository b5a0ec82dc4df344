/*
 * Converts colours between hex text and four whole channels, and blends them channel by channel.
 */
#include "tools/source/Color.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace packer {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// Clamping keeps every blended channel between 0 and 255, which text() needs for its index into
// the hex digits.
int toChannel(double value) {
    return static_cast<int>(std::clamp(std::round(value), 0.0, 255.0));
}

}  // namespace

Color Color::parse(std::string_view text) {
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    if (!wellFormed)
        throw std::runtime_error("'" + std::string(text) + "' is not a colour");
    Color color{{0, 0, 0, 255}};
    // Seven characters give three pairs and nine give four, so the short form keeps the alpha of
    // 255 set above.
    for (size_t i = 0; i < text.size() / 2; ++i)
        color.channels[i] = std::stoi(std::string(text.substr(1 + 2 * i, 2)), nullptr, 16);
    return color;
}

// Alpha is always written: "#FF0000" comes back as "#ff0000ff".
std::string Color::text() const {
    std::string text = "#";
    for (const int channel : channels)
        text += {kHexDigits[channel / 16], kHexDigits[channel % 16]};
    return text;
}

// Share 0 gives this colour, 1 the other; alpha is blended too.
Color Color::mixed(const Color& other, double share) const {
    Color result;
    for (size_t i = 0; i < channels.size(); ++i)
        result.channels[i] = toChannel(std::lerp(channels[i], other.channels[i], share));
    return result;
}

Color Color::withAlpha(double alpha) const {
    return {{channels[0], channels[1], channels[2], toChannel(alpha * 255)}};
}

}  // namespace packer

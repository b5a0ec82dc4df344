#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Label.h"

namespace engine {

/// Text broken into lines and placed in its box, in points from the bottom-left corner.
struct TextLayout {
    struct Letter {
        char32_t character;
        Point pen;  ///< On the baseline.
    };

    /// Lines break at "\n", after spaces and hyphens, around ideographs, and inside a word wider than the box.
    /// A text wider than a `maxWidth` above 0 is set smaller.
    TextLayout(std::string_view text, Font& font, float requestedSize, const TextBox& box, float maxWidth);

    std::vector<Letter> letters;
    Size size;
    float fontSize;
    bool overflows = false;
};

}  // namespace engine

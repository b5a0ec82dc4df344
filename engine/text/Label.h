#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// The box that a label's text is laid out in. A width wraps the text; 0 follows the text.
struct TextBox {
    Size size{};
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

inline constexpr const char* kDefaultFont = "Droid Sans Fallback";

/// TrueType text, anchored at its centre. It is measured when asked and rasterised only when drawn.
class Label : public Node {
public:
    static Ref<Label> create(std::string text, float fontSize, const TextBox& box = {});
    Label(std::string text, float fontSize, const TextBox& box = {});

    const std::string& text() const;
    void setText(std::string text);
    float fontSize() const;
    void setFontSize(float size);
    void setFont(const std::string& family);
    void setBox(const TextBox& box);
    /// A dark edge around the letters, for text over scenery.
    void setOutline(Color color, float thickness);
    /// Draws a text that is wider than this smaller, so that it fits; 0 is no limit.
    void setMaxWidth(float width);
};

}  // namespace engine

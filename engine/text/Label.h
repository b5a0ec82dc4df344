#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Font;
struct TextLayout;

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
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    /// A family whose name holds "Bold" or "Medium" gives that weight; any other is the regular face.
    void setFont(const std::string& family);
    void setBox(const TextBox& box);
    /// A dark edge around the letters, for text over scenery.
    void setOutline(Color color, float thickness);
    /// Draws a text that is wider than this smaller, so that it fits; 0 is no limit.
    void setMaxWidth(float width);

    /// The box where it has a size, otherwise the text's.
    Size contentSize() const override;
    /// Whether lines are left out because the box is too low for them. The first line is always shown.
    bool overflowsBox() const;

protected:
    void draw(Renderer& renderer) override;

private:
    const TextLayout& layout() const;

    std::string text_;
    Font* font_;
    float fontSize_;
    TextBox box_;
    float maxWidth_ = 0;
    float outlineThickness_ = 0;
    float drawnScale_ = 0;  ///< In the last frame that showed the label.
    Color outlineColor_;
    mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace engine

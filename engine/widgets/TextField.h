#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/KeyDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace engine {

/// One editable line of text, anchored at its centre. It takes no touches: its screen decides when to
/// open the keyboard, usually by `containsWorldPoint`. `setColor` colours the text.
class TextField : public Node, public TextReceiver {
public:
    /// Answers whether the typed text may be added.
    using InsertionFilter = std::function<bool(const TextField&, std::string_view typed)>;

    static Ref<TextField> create(std::string placeholder, float fontSize, Size size, Align align = Align::Centre);
    TextField(std::string placeholder, float fontSize, Size size, Align align);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    /// Shows a dot for each character.
    void setSecure(bool secure);
    void setInsertionFilter(InsertionFilter filter) { filter_ = std::move(filter); }

    /// Takes the keyboard from whichever field has it.
    void openKeyboard();
    void closeKeyboard();
    bool hasKeyboard() const;

    /// A line break ends the editing.
    void insertText(const std::string& typed) override;
    /// Removes the last character, however many bytes it has.
    void deleteBackward() override;
    Rect typingArea() const override { return worldBoundingBox(); }

    void setColor(Color color) override;
    void onExit() override;

private:
    void focusLost() override { refresh(); }
    void refresh();
    void showEndOf(std::string_view line);

    std::string text_;
    std::string placeholder_;
    Align align_;
    bool secure_ = false;
    InsertionFilter filter_;
    Ref<Label> label_;
    Ref<Node> caret_;
};

}  // namespace engine

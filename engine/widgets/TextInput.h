#pragma once

#include <string_view>

#include "engine/base/Ref.h"

namespace engine {

class TextField;

/// Carries typing from the window to the one text field that has the keyboard.
class TextInput {
public:
    /// The window keeps the input method on while this holds.
    bool isActive() const;
    TextField* focusedField() const { return focused_; }

    /// UTF-8. A line break ends the editing, as the return key does.
    void insertText(std::string_view text);
    void deleteBackward();

private:
    friend class TextField;

    /// A field gives the keyboard up when it leaves the scene or is destroyed.
    TextField* focused_ = nullptr;
};

TextInput& textInput();

}  // namespace engine

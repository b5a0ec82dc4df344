#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Layer;

/// What typing goes to. It gives the focus up when it is destroyed.
class TextReceiver {
public:
    virtual ~TextReceiver();

    /// UTF-8; the return key arrives as "\n".
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    /// Another receiver took the focus, or it was cleared.
    virtual void focusLost() {}
    /// In design points; the input method shows its candidates beside it.
    virtual Rect typingArea() const { return {}; }
};

/// Sends the back and menu keys to every layer that listens, oldest first, and typing to the one focus.
class KeyDispatcher {
public:
    void pressBack();
    void pressMenu();
    void type(const std::string& text);
    void pressBackspace();

    TextReceiver* focus() const { return focus_; }
    /// Null ends typing.
    void setFocus(TextReceiver* receiver);

    /// For `Layer`.
    void add(Layer& layer);
    void remove(const Layer& layer);

private:
    friend class TextReceiver;

    void broadcast(void (Layer::*handler)());

    std::vector<Weak<Layer>> listeners_;
    TextReceiver* focus_ = nullptr;
};

KeyDispatcher& keyDispatcher();

}  // namespace engine

#pragma once

#include "core/Engine.h"

namespace engine {
class TextField;
}

namespace kvor {

/// The line in which a chat message is written. Its send button closes it, even with nothing to send.
class InputBox : public Layer {
public:
    static Ref<InputBox> create();
    bool init();

    void OpenKeyboard();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void sendCallback();

    TextField* field_ = nullptr;
};

}  // namespace kvor

/*
 * Puts a text field and a send button on screen and passes what was typed to the chat service.
 * Touches open or close the keyboard, and sending cuts the line to length, filters it, sends it
 * and removes the box.
 */
#include "home/chat/InputBox.h"

#include "core/GlobalData.h"
#include "core/platform/AndroidSDK.h"
#include "core/text/SensitiveWords.h"
#include "core/text/Text.h"
#include "core/widgets/Buttons.h"
#include "engine/widgets/TextField.h"
#include "home/UIHomePage.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kSendText = 20100;
constexpr int kTouchPriority = 1;
constexpr std::size_t kLongestLine = 300;
constexpr ButtonArt kSendButton{"1c009_1.png", "1c009_2.png"};

/// At most `kLongestLine` bytes, ending on a whole character.
std::string shortened(const std::string& line) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    std::size_t length = std::min(line.size(), kLongestLine);
    // Looks at the first byte cut off. If a character fills bytes 299 to 301, byte 300 continues
    // it, so the length drops to 299 and the whole character goes. For a shorter line this reads
    // the terminating zero and cuts nothing.
    while (length > 0 && continuesCharacter(line[length]))
        --length;
    return line.substr(0, length);
}

}  // namespace

Ref<InputBox> InputBox::create() {
    return makeInitialised<InputBox>();
}

bool InputBox::init() {
    listenToTouches(kTouchPriority, Swallow::No);
    const Size size{game().framedWidth() - 500, 52};
    const Point centre{winSize().width / 2 - 100, 140};
    add(NineSlice::create("1a022.png", {}, size), {.at = centre});
    field_ =
        add(TextField::create(" ", 20, {size.width - 20, size.height}), {.at = centre, .color = Colors::White});
    add(Menu::create())
        ->add(makeButton(kSendButton, {text(kSendText), 30}, {this, &InputBox::sendCallback}),
              {.at = centre + Point{size.width / 2 + 80, 0}});
    return true;
}

void InputBox::OpenKeyboard() {
    field_->openKeyboard();
}

// Claims touches wherever they fall, so that ccTouchEnded can close the keyboard for one outside
// the field.
bool InputBox::ccTouchBegan(const Touch& /*touch*/) {
    return true;
}

void InputBox::ccTouchEnded(const Touch& touch) {
    field_->closeKeyboard();
    if (field_->containsWorldPoint(touch.location))
        field_->openKeyboard();
}

void InputBox::sendCallback() {
    field_->closeKeyboard();
    std::string line = field_->text();
    AndroidSDK::CheckKey(line);
    // The line is not shown here: the server sends it back to everyone.
    if (!line.empty())
        service().chat(SensitiveWords::GetInstence()->TransForm(shortened(line)));
    // The parent must be looked up before removeFromParent, which clears it.
    if (auto* home = dynamic_cast<UIHomePage*>(parent()))
        home->ReVisibleBtn();
    removeFromParent();
}

}  // namespace kvor

/*
 * Puts the offer to bind on screen as a message box whose body is a sentence built from labels
 * instead of the box's plain text, and opens the form that does the binding. The two steps are not
 * linked here: the button callback is the caller's, so the caller tells the buttons apart and
 * calls showBindForm itself.
 */
#include "entry/account/BindOffer.h"

#include "core/text/Text.h"
#include "core/widgets/CMessageBox.h"
#include "entry/account/UIRegistAndroid.h"

namespace kvor {
namespace {

constexpr int kTitleText = 31156;
constexpr int kBindText = 31158;
constexpr int kOpeningText = 31167;
constexpr int kStressedText = 31157;
constexpr int kClosingText = 31168;

constexpr float kFontSize = 24;
constexpr float kTextWidth = 360;
constexpr Point kTextAt{0, 25};

/// The stressed words are drawn a second time, in green, over their place in the first line.
Ref<Node> makeSentence() {
    auto sentence = Node::create();
    const Label* whole = sentence->add(Label::create(text(kOpeningText) + text(kStressedText) + text(kClosingText),
                                                     kFontSize, {{kTextWidth, 0}, Align::Left}),
                                       {.at = kTextAt});
    const Rect area = whole->boundingBox();
    // This label is made only to be measured, so that the green copy starts where the opening
    // words end. If the area begins at x = -180 and the opening is 100 wide, the copy starts at
    // -80. It covers the white words only while opening and stressed words fit together in the
    // first line.
    const float indent = Label::create(text(kOpeningText), kFontSize)->width();
    sentence->add(Label::create(text(kStressedText), kFontSize),
                  {.at = {area.minX() + indent, area.maxY()}, .anchor = Anchor::TopLeft, .color = Colors::Green});
    return sentence;
}

}  // namespace

void showBindOffer(const std::string& declineCaption, MenuCallback onButton) {
    const MessageBoxSpec offer{.title = text(kTitleText),
                               .text = "",
                               .buttons = {text(kBindText), declineCaption},
                               .onButton = std::move(onButton)};
    showMessageBox(offer, ZOrder::MessageBox)->AddInfo(makeSentence());
}

void showBindForm() {
    showAccountDialog(UIRegistAndroid::create(UIType::Bind), ZOrder::Dialog);
}

}  // namespace kvor

#include "engine/widgets/TextField.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/LayerColor.h"

namespace engine {
namespace {

constexpr Color kPlaceholderColor{140, 140, 140};
constexpr std::string_view kSecureDot = "•";
constexpr float kMargin = 10;
constexpr float kCaretWidth = 2;
constexpr float kCaretBlinkSeconds = 0.5f;
constexpr int kOpaque = 255;

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::string dotsFor(const std::string& text) {
    std::string dots;
    for (auto count = std::ranges::count_if(text, startsCharacter); count > 0; --count)
        dots += kSecureDot;
    return dots;
}

float anchorOf(Align align) {
    switch (align) {
        case Align::Left: return 0;
        case Align::Centre: return 0.5f;
        case Align::Right: return 1;
    }
    return 0;
}

}  // namespace

Ref<TextField> TextField::create(std::string placeholder, float fontSize, Size size, Align align) {
    return make<TextField>(std::move(placeholder), fontSize, size, align);
}

TextField::TextField(std::string placeholder, float fontSize, Size size, Align align)
    : placeholder_(std::move(placeholder)), align_(align) {
    setAnchor(Anchor::Centre);
    setContentSize(size);
    setCascadeOpacity(true);
    label_ = add(Label::create("", fontSize), {.anchor = Anchor::Left});
    caret_ = add(LayerColor::create(Colors::White, kOpaque, {kCaretWidth, fontSize}));
    refresh();
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextField::setSecure(bool secure) {
    secure_ = secure;
    refresh();
}

void TextField::openKeyboard() {
    keyDispatcher().setFocus(this);
    refresh();
}

void TextField::closeKeyboard() {
    if (hasKeyboard())
        keyDispatcher().setFocus(nullptr);
}

bool TextField::hasKeyboard() const {
    return keyDispatcher().focus() == this;
}

void TextField::insertText(const std::string& typed) {
    const std::string line = typed.substr(0, typed.find_first_of("\r\n"));
    if (!line.empty() && (!filter_ || filter_(*this, line)))
        setText(text_ + line);
    if (line.size() < typed.size())
        closeKeyboard();
}

void TextField::deleteBackward() {
    while (!text_.empty()) {
        const bool wholeCharacter = startsCharacter(text_.back());
        text_.pop_back();
        if (wholeCharacter)
            break;
    }
    refresh();
}

void TextField::setColor(Color color) {
    Node::setColor(color);
    refresh();
}

void TextField::onExit() {
    closeKeyboard();
    Node::onExit();
}

void TextField::refresh() {
    if (text_.empty())
        label_->setText(placeholder_);
    else
        showEndOf(secure_ ? dotsFor(text_) : text_);
    label_->setColor(text_.empty() ? kPlaceholderColor : color());
    const float left = kMargin + (width() - 2 * kMargin - label_->width()) * anchorOf(align_);
    label_->setPosition({left, height() / 2});

    const float caretX = text_.empty() ? left - 2 * kCaretWidth : left + label_->width();
    caret_->setPosition({caretX, (height() - caret_->height()) / 2});
    caret_->setColor(color());
    caret_->stopAllActions();
    caret_->setVisible(hasKeyboard());
    if (hasKeyboard()) {
        caret_->runAction(act::forever(act::sequence(
            {act::delay(kCaretBlinkSeconds), act::hide(), act::delay(kCaretBlinkSeconds), act::show()})));
    }
}

// Typing happens at the end, so that is the part to show of a line that is too long.
void TextField::showEndOf(std::string_view line) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (startsCharacter(line[i]))
            starts.push_back(i);
    }
    const auto firstThatFits = std::ranges::partition_point(starts, [&](std::size_t start) {
        label_->setText(std::string(line.substr(start)));
        return label_->width() > width() - 2 * kMargin;
    });
    label_->setText(firstThatFits == starts.end() ? "" : std::string(line.substr(*firstThatFits)));
}

}  // namespace engine

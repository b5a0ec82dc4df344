#include "home/chat/ChatMessage.h"

#include "core/GlobalData.h"
#include "core/Screens.h"

namespace kvor {
namespace {

constexpr float kFontSize = 20;
constexpr float kMargin = 20;
constexpr float kTextWidth = 860;
constexpr float kGap = 10;
constexpr Color kOwnName{66, 180, 117};
constexpr Color kOtherName{0, 110, 254};

/// Blanks that leave room for the name: two per byte of its GBK form, and more where its letters are wide.
std::string indentFor(const Label& name) {
    static const float blankWidth =
        Label::create("| |", kFontSize)->width() - Label::create("||", kFontSize)->width();
    const auto covering = static_cast<std::size_t>(name.width() / std::max(blankWidth, 1.f)) + 2;
    return std::string(std::max(2 * GlobalData::UTF8ToGBK(name.text()).size(), covering), ' ');
}

}  // namespace

Ref<ChatMessage> ChatMessage::create(const TChatMessage& line) {
    return make<ChatMessage>(line);
}

ChatMessage::ChatMessage(const TChatMessage& line) {
    const auto name = Label::create(line.userName + ":", kFontSize);
    const Label* content =
        add(Label::create(indentFor(*name) + line.content, kFontSize, {{kTextWidth, 0}, Align::Left}),
            {.at = {kMargin, 0}, .anchor = Anchor::BottomLeft});
    add(name, {.at = {kMargin, content->height()},
               .anchor = Anchor::TopLeft,
               .color = line.userName == me ? kOwnName : kOtherName});
    // A shade keeps the line readable over the scenery.
    add(NineSlice::create("chat_shade.png", {}, {kTextWidth, content->height() + kGap / 2}),
        {.at = {kMargin / 2, 0}, .anchor = Anchor::BottomLeft, .z = -1});
    Node::setContentSize({kDesignSize.width, content->height() + kGap});
}

}  // namespace kvor

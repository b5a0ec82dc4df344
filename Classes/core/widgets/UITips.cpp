/*
 * Both kinds of tip end in show, which hangs the content in a stretched bubble on a layer of its
 * own. The layer is registered under one screen key, so hiding it needs no pointer.
 */
#include "core/widgets/UITips.h"

#include "core/Screens.h"

namespace kvor {
namespace {

constexpr const char* kBubblePicture = "artresource/UI/Tips.png";
constexpr float kFontSize = 20;
constexpr float kTextWidth = 200;
constexpr float kPadding = 15;

}  // namespace

void UITips::CreateTips(Point point, const std::string& text) {
    const auto label = Label::create(text, kFontSize, {.size = {kTextWidth, 0}});
    // The padding is the sum for both sides: a centred label keeps 7.5 on each.
    show(label, {label->width() + kPadding, label->height() + kPadding}, point, Anchor::Bottom);
}

void UITips::CreateTips(Point point, Node* content, Size size) {
    show(content, size, point, Anchor::Centre);
}

void UITips::HideTips() {
    closeScreen(ScreenKey::Tip);
}

void UITips::show(Node* content, Size size, Point point, Point anchor) {
    // Frees the key first; closing after showScreen would hit the new tip.
    HideTips();
    auto* tip = showScreen(make<UITips>(), {.z = ZOrder::Tip}, ScreenKey::Tip);
    auto* bubble = tip->add(NineSlice::create(kBubblePicture, {}, size), {.at = point, .anchor = anchor, .z = 1});
    bubble->place(content, {.at = size.centre(), .z = 1});
}

}  // namespace kvor

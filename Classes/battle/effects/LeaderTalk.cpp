/*
 * Shows a speech bubble on the running scene for three seconds. Talk adds it hidden and lets a
 * sequence of actions show and remove it, so the caller keeps nothing.
 */
#include "battle/effects/LeaderTalk.h"

#include "core/Screens.h"

namespace kvor {
namespace {

constexpr auto kBubble = "artresource/UI/qipao.png";
constexpr Rect kBubbleCentre{16, 45, 44, 17};
constexpr Size kPadding{50, 40};
constexpr float kHalfTail = 15;
constexpr float kFontSize = 24;
constexpr float kShownSeconds = 3;

}  // namespace

void LeaderTalk::Talk(const std::string& words, Point from, float delay) {
    Node* talk = runningScene().add(makeInitialised<LeaderTalk>(words, from), {.z = ZOrder::Dialog});
    talk->setVisible(false);
    talk->runAction(act::sequence({act::delay(delay), act::show(), act::delay(kShownSeconds), act::removeSelf()}));
}

bool LeaderTalk::init(const std::string& words, Point from) {
    const Size window = winSize();
    const auto label = Label::create(words, kFontSize);
    // Only text wider than a third of the window is boxed; a shorter one keeps a narrow bubble.
    if (label->width() > window.width / 3)
        label->setBox({.size = {window.width / 3, 0}, .align = Align::Left});

    const auto bubble = NineSlice::create(kBubble, kBubbleCentre);
    // Must be read before the resize below, as it is half the height of the unstretched picture.
    const float tailDrop = bubble->height() / 2;
    const Size size{label->width() + kPadding.width, std::max(bubble->height(), label->height() + kPadding.height)};
    bubble->setContentSize(size);

    // The picture has its tail on the right. It is mirrored, unless it would leave the window that way.
    const float side = from.x + size.width <= window.width ? -1 : 1;
    // Keeps the bubble's bottom inside the window: with a height of 100 and a drop of 30, the tail
    // stays at 70 or higher.
    from.y = std::max(from.y, size.height - tailDrop);
    add(bubble, {.at = from, .anchor = {1, 1 - tailDrop / size.height}})->setScaleX(side);
    // The label takes the same scale as its parent, so the two mirrorings cancel out and the text
    // stays readable.
    bubble->add(label, {.at = size.centre() - Point{kHalfTail, 0}, .color = Colors::Black})->setScaleX(side);

    listenToTouches(TouchPriority::Popup, Swallow::Yes);
    return true;
}

}  // namespace kvor

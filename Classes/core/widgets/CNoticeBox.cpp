/*
 * Shows a passing line of text on the running scene. `showNotice` adds the box under
 * `Tag::Notice`, and `create` finds the previous one by that tag and removes it; a box added
 * without the tag would not be replaced. After that the box's own actions show it and take it
 * away.
 */
#include "core/widgets/CNoticeBox.h"

#include "core/Screens.h"

namespace kvor {
namespace {

constexpr const char* kPlatePicture = "1c010.png";
constexpr float kFontSize = 24;
constexpr float kTextMargin = 70;

Ref<Action> fadeInAndOut() {
    return act::sequence({act::fadeIn(0.5f), act::delay(1), act::fadeOut(0.5f)});
}

}  // namespace

Ref<CNoticeBox> CNoticeBox::create(const std::string& text) {
    if (auto* showing = runningScene().childByTag<CNoticeBox>(Tag::Notice)) {
        logInfo("Remove");
        showing->removeFromParent();
    }
    return make<CNoticeBox>(text);
}

CNoticeBox::CNoticeBox(const std::string& text) {
    const Point centre = winSize().at(0.5f, 0.7f);
    Sprite* plate = add(Sprite::create(kPlatePicture), {.at = centre});
    Label* label = add(Label::create(text, kFontSize), {.at = centre});
    // A notice is one line: the plate grows with a long text, and beyond the window's width the text shrinks.
    label->setMaxWidth(winSize().width - 2 * kTextMargin);
    // Needs the label's final width, hence after `setMaxWidth`. A text 500 wide on a plate of 400
    // gives (500 + 140) / 400 = 1.6. The check avoids dividing by a width of 0.
    if (plate->width() > 0)
        plate->setScaleX(std::max(1.f, (label->width() + 2 * kTextMargin) / plate->width()));
    plate->runAction(fadeInAndOut());
    label->runAction(fadeInAndOut());

    setVisible(false);
    setScale(0.001f);
    // Removal comes after 0.01 + 0.2 + 1.8 = 2.01 s, just after the fades of plate and label,
    // which take 2 s.
    runAction(act::sequence(
        {act::delay(0.01f), act::show(), act::scaleTo(0.2f, 1), act::delay(1.8f), act::removeSelf()}));
}

void showNotice(const std::string& text) {
    showNotice(text, ZOrder::Notice);
}

void showNotice(const std::string& text, Ordinal z) {
    runningScene().addChild(CNoticeBox::create(text), z, Tag::Notice);
}

}  // namespace kvor

/*
 * Builds small pieces of interface that several card pages share, such as a top bar, a swelling
 * button and a running glow. The functions keep no state of their own: what they build hangs on
 * the node passed in or is handed back to the caller. The glow is found again by its tag, which
 * lets a later call switch it off.
 */
#include "collection/produce/WorkshopWidgets.h"

#include "core/text/Text.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/RemindSprite.h"
#include "home/bars/TopBarInfo.h"

namespace kvor {
namespace {

enum class ShortageText { Title = 20193, Body = 20194, Sell = 31011 };

constexpr int kTopBarZ = 10;
constexpr int kTopBarTag = 1000;
constexpr float kSwelling = 1.1f;
constexpr Point kSwollenCorner{-5, -2};
constexpr int kGlowTag = 1;
constexpr Size kGlowPath{125, 45};

}  // namespace

TopBarInfo* addTopBar(Node& page) {
    const auto bar = TopBarInfo::create();
    const Point at = winSize().at(0.5f, 1) - Point{0, bar->height() / 2};
    return page.add(bar, {.at = at, .z = kTopBarZ, .tag = kTopBarTag});
}

Ref<MenuItem> makeSwellingButton(const std::string& picture, MenuCallback callback) {
    auto button = make<MenuItem>();
    button->setCallback(std::move(callback));
    setSwellingPicture(*button, picture);
    return button;
}

void setSwellingPicture(MenuItem& button, const std::string& picture) {
    button.setNormalImage(Sprite::create(picture));
    button.setPressedImage(Sprite::create(picture));
    button.pressedImage()->setScale(kSwelling);
    button.pressedImage()->setPosition(kSwollenCorner);
}

// Repeated calls with the same state change nothing: an existing glow keeps running and is not
// doubled. It runs from the button's origin up 45, across 125, down and back, with 0.3 seconds for
// a short side and 0.6 for a long one.
void setParticleState(MenuItem& button, bool glowing) {
    if (!glowing) {
        button.removeChildByTag(kGlowTag);
    } else if (!button.childByTag(kGlowTag)) {
        Node* glow = button.add(RemindSprite::createMyParticle(), {.z = 1, .tag = kGlowTag});
        glow->runAction(act::forever(act::sequence({
            act::moveTo(0.3f, kGlowPath.at(0, 1)),
            act::moveTo(0.6f, kGlowPath.at(1, 1)),
            act::moveTo(0.3f, kGlowPath.at(1, 0)),
            act::moveTo(0.6f, {}),
        })));
    }
}

Color affordabilityColor(int available, int needed) {
    return available < needed ? Colors::Red : Colors::White;
}

void showFragmentShortage(MenuCallback onButton, Ordinal z) {
    showMessageBox({.title = text(ShortageText::Title),
                    .text = text(ShortageText::Body),
                    .buttons = {text(Text::Cancel), text(ShortageText::Sell)},
                    .onButton = std::move(onButton)},
                   z);
}

}  // namespace kvor

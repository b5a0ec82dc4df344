/*
 * Builds the shared frame of a popup: a dimmed background, a panel with a ribbon and title, and a
 * close button. The constructor loads the given sheets before any picture is made from them, and
 * onExit releases the same sheets. Subclasses place their own content with inFrame.
 */
#include "home/rewards/RewardPopup.h"

#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"

namespace kvor {
namespace {

constexpr int kDimming = 200;
constexpr Size kFrameSize{825, 467};
constexpr Rect kFrameCentre{160, 70, 10, 5};
constexpr Point kRibbonOffset{0, kFrameSize.height / 2 - 15};
constexpr Size kClosePadding{50, 50};
constexpr Point kCloseOverhang{17, 23};

}  // namespace

RewardPopup::RewardPopup(eResources sheets, const char* titlePicture)
    : ModalLayer(TouchPriority::Popup), sheets_(sheets) {
    GlobalData::LoadResources(sheets);
    // The shade reaches from one window before the screen to two beyond it, since the whole layer,
    // shade included, takes part in the bounce of onEnter.
    add(LayerColor::create(Colors::Black, kDimming, winSize() * 4), {.at = -winSize().at(1, 1)});
    frame_ = add(NineSlice::create("gg_bg0.png", kFrameCentre, kFrameSize), {.at = inFrame({0, 0}), .z = Z::Frame});
    add(Sprite::create("gg_tbg.png"), {.at = inFrame(kRibbonOffset)});
    add(Sprite::create(titlePicture), {.at = inFrame(kRibbonOffset + Point{0, 10})});

    Menu* menu = add(Menu::create(), {.z = Z::Controls});
    menu->setTouchPriority(TouchPriority::PopupMenu);
    menu->add(makePaddedButton(kCloseButton, kClosePadding, {this, &RewardPopup::close}),
              {.at = inFrame(kFrameSize.centre() + kCloseOverhang), .anchor = Anchor::TopRight});
}

// In a window of 960 x 640, the offset {0, 0} gives {480, 335}.
Point RewardPopup::inFrame(Point offset) {
    return winSize().at(0.5f, 0.55f) - Point{0, 17} + offset;
}

bool RewardPopup::ccTouchBegan(const Touch& touch) {
    if (frame_->containsWorldPoint(touch.location))
        return ModalLayer::ccTouchBegan(touch);
    close();
    // The touch is claimed even though the popup is closing.
    return true;
}

void RewardPopup::onEnter() {
    ModalLayer::onEnter();
    bounceIn(*this);
}

void RewardPopup::onExit() {
    GlobalData::RemoveResources(sheets_);
    ModalLayer::onExit();
}

}  // namespace kvor

/*
 * Offers three lengths of protection in a modal panel and hands the chosen one to the arena page.
 * An option's number, from 1, ties everything together: it is the button's tag, picks the picture
 * and the hours, and sets the price. A tap on a button reads the tag back, passes option, hours
 * and price to UIPK, and closes the panel. Nothing is bought here.
 */
#include "modes/arena/UIDonotPK.h"

#include <array>

#include "collection/market/Prices.h"
#include "core/SceneOrder.h"
#include "core/text/Text.h"
#include "modes/arena/UIPK.h"

namespace kvor {
namespace {

constexpr int kDescriptionText = 20220;
constexpr int kTitleText = 20246;

/// Of the options, which count from 1.
constexpr std::array kHours{3, 8, 24};
// The price grows with the option's number and not with its hours: 3 hours cost 100, 8 cost 200
// and 24 cost 300.
constexpr int kGoldPerOption = 100;

constexpr auto kPanelPicture = "1c008.png";
constexpr Rect kPanelCentre{60, 60, 172, 1};
constexpr Size kPanelSize{440, 326};
constexpr int kVeilOpacity = 100;
constexpr float kFontSize = 20;
constexpr float kTitleSize = 24;
constexpr float kMargin = 20;
constexpr float kDescriptionY = 226;
constexpr Point kFirstOptionAt{80, 148};
constexpr float kOptionPitch = 140;
// Added to the option's number, so the pictures carry tags 11 to 13 in the panel.
constexpr int kOptionPictureTags = 10;
constexpr float kButtonScale = 0.8f;
constexpr float kPriceShift = -20;
constexpr float kIconGap = 10;

}  // namespace

Ref<UIDonotPK> UIDonotPK::create() {
    return make<UIDonotPK>();
}

UIDonotPK::UIDonotPK() : ModalLayer(TouchPriority::Menu) {
    dim(kVeilOpacity);
    panel_ = add(NineSlice::create(kPanelPicture, kPanelCentre, kPanelSize), {.at = winSize().at(0.5f, 0.6f)});
    panel_->add(Label::create(multilineText(kDescriptionText), kFontSize, {.align = Align::Left}),
                {.at = {kMargin, kDescriptionY}, .anchor = Anchor::BottomLeft});
    panel_->add(Label::create(text(kTitleText), kTitleSize),
                {.at = {kPanelSize.width / 2, kPanelSize.height - kMargin}});

    Menu* menu = addMenu(*panel_);
    // Starts at 1 because the number goes into file names, tags and prices; only the look-up in
    // kHours subtracts 1.
    for (int option = 1; option <= std::ssize(kHours); ++option)
        addOption(*menu, option);
    menu->add(makeButton(kCloseButton, {this, &UIDonotPK::close}),
              {.at = kPanelSize.at(1, 1), .anchor = Anchor::TopRight});
}

void UIDonotPK::addOption(Menu& menu, int option) {
    // The options stand at x 80, 220 and 360.
    const Point at = kFirstOptionAt + Point{kOptionPitch * (option - 1), 0};
    panel_->add(Sprite::create(format("1h012_%d.png", option)), {.at = at, .tag = kOptionPictureTags + option});

    const auto button = makeButton(kSecondaryButton, {this, &UIDonotPK::OnDonotPK_Confirm});
    // The tag is the only thing that tells OnDonotPK_Confirm which button was tapped.
    menu.add(button, {.at = {at.x, button->height()}, .scale = kButtonScale, .tag = option});
    // Uses the button's position, so the button must have been placed first.
    const Label* price = panel_->add(Label::create(std::to_string(option * kGoldPerOption), kFontSize),
                                     {.at = button->position() + Point{kPriceShift, 0}});
    panel_->add(Sprite::create(kGoldIcon), {.at = price->position() + Point{price->width() + kIconGap, 0}});
}

void UIDonotPK::OnDonotPK_Confirm(MenuItem* button) {
    const int option = button->tag();
    // The arena may have moved to another page or closed by now; then the choice is dropped and
    // the panel just closes.
    if (UIPK* page = UIPK::find())
        page->offerProtection(option, kHours.at(option - 1), option * kGoldPerOption);
    close();
}

// Only a tap outside the panel closes it; one between the options does nothing.
void UIDonotPK::onBackgroundTapped(const Touch& touch) {
    if (!panel_->containsWorldPoint(touch.location))
        close();
}

}  // namespace kvor

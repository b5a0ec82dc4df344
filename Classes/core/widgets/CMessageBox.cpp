/*
 * Builds the modal dialog from a `MessageBoxSpec` and offers ready boxes for failed replies and
 * shortages. The constructor dims the screen and fills a panel with frame, title, text and
 * buttons, placed by fractions of the window. Touches reach the menu through `ModalLayer`, which
 * calls `onControlReleased` after the menu has had the release, and that closes the box. The
 * factories for result codes and shortages may yield null, so the functions that show their boxes
 * check for it first.
 */
#include "core/widgets/CMessageBox.h"

#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"
#include "engine/render/Pictures.h"
#include "server/Protocol.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kUnknownErrorText = 20161;

constexpr const char* kFramePicture = "1c008.png";
constexpr Rect kFrameCentre{60, 60, 172, 1};
constexpr Size kFrameSize{418, 266};
constexpr Size kTextSize{340, 150};
constexpr float kFontSize = 24;
constexpr float kTitleRise = 110;
constexpr float kTitleWidth = 300;
constexpr int kDimming = 100;

/// Shared out among the buttons: the room between them, and the widths that more than two may take.
constexpr float kSpacingInAll = 70;
constexpr float kButtonWidthsInAll = 2.25f;

enum class Part { Panel = 0, Frame = 1, Title = 2, Menu = 3 };

Point frameCentre() {
    return winSize().at(0.5f, 0.6f);
}

Ref<MenuItem> makeBoxButton(const ButtonArt& art, float scale, const MenuCallback& callback) {
    const auto image = [scale](const char* picture) {
        // The size is scaled and not the node, so `width()` already tells the final width, on
        // which the row's layout and the caption's limit rely.
        return NineSlice::create(picture, {}, pictureSize(picture) * scale);
    };
    return MenuItem::create(image(art.normal), image(art.pressed), callback);
}

}  // namespace

Ref<CMessageBox> CMessageBox::create(const MessageBoxSpec& spec) {
    return make<CMessageBox>(spec);
}

Ref<CMessageBox> CMessageBox::create(int resultCode, MenuCallback onButton) {
    // On this path `onButton` is dropped without being called, so a caller must not depend on it
    // to go on.
    if (meansLostLogin(resultCode)) {
        service().reconnectCommand();
        return nullptr;
    }
    return create(
        {.title = text(Text::NoticeTitle), .text = serverErrorText(resultCode), .onButton = std::move(onButton)});
}

Ref<CMessageBox> CMessageBox::createShortage(EMessageShortage kind, MenuCallback onButton) {
    // Where there are two buttons, "Buy" is the second, so one callback can test for
    // `BoxButton::Second` in both cases. The box for gold has the "OK" button alone, which is
    // `BoxButton::First`.
    switch (kind) {
        case EMessageShortage::Energy:
            return create({.title = text(Text::NoEnergyTitle),
                           .text = text(Text::NoEnergy),
                           .buttons = {text(Text::Cancel), text(Text::Buy)},
                           .onButton = std::move(onButton)});
        case EMessageShortage::Money:
            return create({.title = text(Text::NoMoneyTitle),
                           .text = multilineText(Text::NoMoney),
                           .buttons = {text(Text::EarnMoney), text(Text::Buy)},
                           .onButton = std::move(onButton),
                           .closeButton = true});
        case EMessageShortage::Gold:
            return create(
                {.title = text(Text::NoGoldTitle), .text = text(Text::NoGold), .onButton = std::move(onButton)});
    }
    // Reached only with a value outside the enumeration, such as one cast from a number.
    return nullptr;
}

CMessageBox::CMessageBox(const MessageBoxSpec& spec) : ModalLayer(TouchPriority::MessageBox) {
    dim(kDimming);
    // The panel is what bounces. The dimming layer is its sibling, so it covers the whole screen
    // from the start.
    panel_ = add(Layer::create(), {.z = 1, .tag = Part::Panel});
    frame_ = panel_->add(NineSlice::create(kFramePicture, kFrameCentre, kFrameSize),
                         {.at = frameCentre(), .tag = Part::Frame});
    buildTexts(spec);
    buildButtons(spec);
    // Stretched by the game's speed, the bounce takes the same real time during a fast battle.
    bounceIn(*panel_, 0.001f, director().timeScale());
}

void CMessageBox::buildTexts(const MessageBoxSpec& spec) {
    title_ = panel_->add(Label::create(spec.title, kFontSize),
                         {.at = frameCentre() + Point{0, kTitleRise}, .tag = Part::Title});
    title_->setMaxWidth(kTitleWidth);
    // In a window 640 high the text is centred at 411 and the frame at 384; the text sits higher
    // to leave room for the buttons.
    panel_->add(Label::create(spec.text, kFontSize, {kTextSize, Align::Centre, VerticalAlign::Centre}),
                {.at = winSize().at(0.5f, 0.65f) - Point{0, 5}});
}

void CMessageBox::buildButtons(const MessageBoxSpec& spec) {
    const auto captions = spec.buttons.empty() ? std::vector{text(Text::Ok)} : spec.buttons;
    const auto count = static_cast<float>(captions.size());
    // Two buttons stand 35 apart, three about 23.
    const float spacing = kSpacingInAll / count;
    // Three buttons shrink to 2.25 / 3 = 0.75 of their size and four to 0.5625; one or two keep
    // their full size.
    const float scale = captions.size() > 2 ? kButtonWidthsInAll / count : 1;

    menu_ = addMenu(*panel_, {.tag = Part::Menu}, Forward::OnRelease);
    float x = 0;
    for (std::size_t number = 1; number <= captions.size(); ++number) {
        // The last button, which may be the only one, gets the primary look.
        const ButtonArt& art = number == captions.size() ? kPrimaryButton : kSecondaryButton;
        // All captioned buttons share one callback, which tells them apart by these tags, so
        // counting starts at 1 as in `BoxButton`. With the anchor at the bottom left, x is a
        // button's left edge.
        MenuItem* button = menu_->add(makeBoxButton(art, scale, spec.onButton),
                                      {.at = {x, 0}, .anchor = Anchor::BottomLeft, .tag = number});
        addCaption(*button, {captions[number - 1], kFontSize});
        x += button->width() + spacing;
    }
    // x has run one spacing past the last button. Two buttons of 150 leave it at 370, so the row
    // is 335 wide and starts 167.5 left of the middle.
    menu_->setPosition(winSize().at(0.5f, 0.42f) - Point{(x - spacing) / 2, 0});

    if (spec.closeButton) {
        // Bound to `close` and not to `onButton`, so the caller is not told when the box is
        // dismissed this way.
        MenuItem* button = menu_->add(makeButton(kCloseButton, {this, &CMessageBox::close}), {.z = 10});
        button->setPosition({kFrameSize.width - button->width() - 16, winSize().height / 2 - 97});
    }
}

// Not reached when the finger is lifted where the menu refuses the touch, so the box then stays
// open.
void CMessageBox::onControlReleased() {
    close();
}

void CMessageBox::showMessage(Ordinal z) {
    runningScene().addChild(this, z);
}

Layer* CMessageBox::AddInfo(Node* info) {
    // Null adds nothing, yet the panel is still returned. As a child of the panel, the node shares
    // its bounce.
    if (info)
        panel_->place(info, {.at = frameCentre(), .z = 1});
    return panel_;
}

void CMessageBox::setBoxSize(Size size) {
    // Measured before the frame changes. Going from a height of 266 to 366 gives 50: the title
    // moves up and the menu down by that much. Both shifts are relative, so the method can be
    // called repeatedly.
    const Point growth{0, (size.height - frame_->height()) / 2};
    frame_->setContentSize(size);
    title_->setPosition(title_->position() + growth);
    menu_->setPosition(menu_->position() - growth);
}

CMessageBox* showMessageBox(const MessageBoxSpec& spec, Ordinal z) {
    return runningScene().add(CMessageBox::create(spec), {.z = z});
}

void showShortage(EMessageShortage kind, MenuCallback onButton, Ordinal z) {
    if (const auto box = CMessageBox::createShortage(kind, std::move(onButton)))
        box->showMessage(z);
}

void showServerError(int resultCode) {
    showServerError(resultCode, ZOrder::ServerError);
}

void showServerError(int resultCode, Ordinal z, MenuCallback onButton) {
    if (const auto box = CMessageBox::create(resultCode, std::move(onButton)))
        box->showMessage(z);
}

std::string serverErrorText(int resultCode) {
    const std::string* known = game().serverErrorTable.find(resultCode);
    return known ? *known : text(kUnknownErrorText);
}

bool isButton(const MenuItem* pressed, BoxButton button) {
    // A null item matches no button, so a callback need not check for it first.
    return pressed && pressed->tag() == static_cast<int>(button);
}

}  // namespace kvor

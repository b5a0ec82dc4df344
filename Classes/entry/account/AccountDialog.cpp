/*
 * Provides the common frame of the account forms: a dimmed background, a panel that bounces in,
 * and helpers that add labels, buttons and fields at offsets from one shared centre. Fields are
 * also listed in fields_, through which a tap finds its field. The two free functions keep the
 * dialog on the running scene under one tag, so no pointer has to be stored.
 */
#include "entry/account/AccountDialog.h"

#include <algorithm>

#include "core/Screens.h"
#include "core/text/Text.h"
#include "core/widgets/Buttons.h"
#include "engine/widgets/TextField.h"

namespace kvor {
namespace {

constexpr auto kPanelPicture = "1c008.png";
constexpr Rect kPanelCentre{60, 60, 172, 1};
constexpr auto kFieldPicture = "1a022.png";
constexpr ButtonArt kFormButton{"1c009_1.png", "1c009_2.png"};

constexpr int kDimming = 100;
constexpr Size kFieldSize{400, 70};
constexpr float kFontSize = 30;
constexpr Point kTitleAt{0, 180};
constexpr Point kCloseButtonAt{272, 178};

Point fromCentre(Point offset) {
    // On a 960 by 640 screen the centre is (480, 384), which puts the title at (480, 564).
    return winSize().at(0.5f, 0.6f) + offset;
}

/// The saved account's file cannot hold white space.
bool hasNoWhiteSpace(const TextField& /*field*/, std::string_view typed) {
    // Looks at the inserted piece only; a piece with a single blank in it is refused as a whole.
    return typed.find_first_of(" \t\n\r\v\f") == std::string_view::npos;
}

}  // namespace

AccountDialog::AccountDialog(TouchPriority priority, Size panelSize) : ModalLayer(priority) {
    dim(kDimming);
    // Panel, menu and fields hang in content_, so they bounce in together. The helpers rely on
    // content_ and menu_ being set here.
    content_ = add(Layer::create());
    content_->add(NineSlice::create(kPanelPicture, kPanelCentre, panelSize), {.at = fromCentre({})});
    menu_ = addMenu(*content_, {.z = 1});
    bounceIn(*content_, 0.001f);
}

Label* AccountDialog::addLabel(const Ref<Label>& label, Point offset) {
    return content_->add(label, {.at = fromCentre(offset)});
}

void AccountDialog::addButton(const Ref<MenuItem>& button, Point offset) {
    menu_->add(button, {.at = fromCentre(offset)});
}

void AccountDialog::addFormHeader(int titleText) {
    addLabel(Label::create(text(titleText), 34), kTitleAt);
    addButton(makeButton(kCloseButton, {this, &ModalLayer::close}), kCloseButtonAt);
}

void AccountDialog::addFormButton(int captionText, Point offset, MenuCallback callback) {
    addButton(makeButton(kFormButton, {text(captionText), kFontSize}, std::move(callback)), offset);
}

TextField* AccountDialog::addField(int placeholderText, Point offset, Entry entry) {
    content_->add(NineSlice::create(kFieldPicture, {}, kFieldSize), {.at = fromCentre(offset)});
    TextField* field =
        content_->add(TextField::create(text(placeholderText), kFontSize, kFieldSize), {.at = fromCentre(offset)});
    field->setSecure(entry == Entry::Secret);
    field->setInsertionFilter(hasNoWhiteSpace);
    // Without this entry fieldAt would not find the field and a tap could not open its keyboard.
    // emplace_back returns the new element, which is the field itself.
    return fields_.emplace_back(field);
}

TextField* AccountDialog::fieldAt(Point location) const {
    const auto found = std::ranges::find_if(
        fields_, [location](const TextField* field) { return field->containsWorldPoint(location); });
    return found == fields_.end() ? nullptr : *found;
}

bool AccountDialog::ccTouchBegan(const Touch& touch) {
    touchBeganInField_ = fieldAt(touch.location) != nullptr;
    return ModalLayer::ccTouchBegan(touch);
}

void AccountDialog::onBackgroundTapped(const Touch& touch) {
    // The field under the end of the touch gets the keyboard, provided the touch began in a field,
    // not necessarily the same one. A drag in from outside opens nothing.
    if (TextField* field = fieldAt(touch.location); field && touchBeganInField_)
        field->openKeyboard();
}

void showAccountDialog(AccountDialog* dialog, ZOrder z) {
    // Both dialogs would carry the same tag, so the old one goes before the new one is added.
    closeAccountDialog();
    runningScene().addChild(dialog, z, Tag::AccountDialog);
}

void closeAccountDialog() {
    runningScene().removeChildByTag(Tag::AccountDialog);
}

}  // namespace kvor

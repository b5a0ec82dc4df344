/*
 * Shows a message box with a switch for music and one for sound. The switches start from the
 * stored settings and hold the player's choice themselves; nothing is applied until the box's
 * button runs onSure, which copies, saves and closes.
 */
#include "home/other/UISetting.h"

#include "core/LocalRecord.h"
#include "core/text/Text.h"
#include "core/widgets/CMessageBox.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Switch.h"

namespace kvor {
namespace {

constexpr int kTitleText = 31030;
constexpr int kMusicText = 31031;
constexpr int kSoundText = 31032;

constexpr int kTouchPriority = -152;
constexpr float kRowRise = 25;
constexpr const char* kThumbOn = "6a005.png";
constexpr const char* kThumbOff = "6a003.png";

// Handed to each switch as its callback, so the thumb's picture follows the state.
void showThumb(Switch* control) {
    control->thumb()->setPicture(control->isOn() ? kThumbOn : kThumbOff);
}

}  // namespace

Ref<UISetting> UISetting::create() {
    return makeInitialised<UISetting>();
}

UISetting::UISetting() : ModalLayer(kTouchPriority) {}

bool UISetting::init() {
    forwardTouchesTo(
        add(CMessageBox::create({.title = text(kTitleText), .text = "", .onButton = {this, &UISetting::onSure}})));
    Layer* content = add(Layer::create());
    musicSwitch_ = addSwitch(*content, kMusicText, kRowRise, settings().isMusicOn);
    // The negative rise puts this row 50 units below the music row.
    soundSwitch_ = addSwitch(*content, kSoundText, -kRowRise, settings().isSoundOn);
    bounceIn(*content, 0.001f);
    return true;
}

Switch* UISetting::addSwitch(Node& content, int captionText, float rise, bool on) {
    const SwitchArt art{
        .mask = "artresource/UI/6a004_1.png", .on = "6a006.png", .off = "6a004.png", .thumb = kThumbOn};
    // Caption and switch share the same height, so that they read as one row.
    content.add(Label::create(text(captionText), 26), {.at = winSize().at(0.45f, 0.62f) + Point{0, rise}});
    Switch* control =
        content.add(Switch::create(art, showThumb), {.at = winSize().at(0.55f, 0.62f) + Point{0, rise}});
    control->setOn(on);
    forwardTouchesTo(control);
    return control;
}

// Switching off silences what is playing now; switching on starts nothing here. Both values are
// stored before saveData, and the switches are read before close.
void UISetting::onSure() {
    settings().isMusicOn = musicSwitch_->isOn();
    settings().isSoundOn = soundSwitch_->isOn();
    if (!settings().isMusicOn)
        audio::stopMusic();
    if (!settings().isSoundOn)
        audio::stopAllEffects();
    settings().saveData();
    close();
}

}  // namespace kvor

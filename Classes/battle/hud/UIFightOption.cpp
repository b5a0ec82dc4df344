/*
 * Builds the options dialog of a running battle: three commands to give up, end quickly or resume,
 * and two switches for sound and music. The commands reach the battle through UIFight and
 * UIFightDisplay, which are looked up on each press and skipped when not found. Arena and
 * real-time battles against players are treated apart: giving up asks first, and the quick end is
 * refused. The switches change the settings in memory at once, and onExit saves them however the
 * dialog is closed.
 */
#include "battle/hud/UIFightOption.h"

#include "battle/hud/BattlePause.h"
#include "battle/hud/UIFightDisplay.h"
#include "core/GlobalData.h"
#include "core/LocalRecord.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/GraySprite.h"
#include "engine/audio/Audio.h"

namespace kvor {
namespace {

enum class OptionText {
    TooEarly = 31080,
    GiveUp = 31081,
    QuickEnd = 31082,
    Resume = 31083,
    Sound = 31084,
    Music = 31085,
    NotAgainstPlayers = 31086,
    ReallyGiveUp = 31088,
};

enum class ItemTag { GiveUp = 1, QuickEnd, Resume, Sound, Music };

constexpr ButtonArt kGiveUpButton{"1c006_11a.png", "1c006_11b.png"};
constexpr ButtonArt kQuickEndButton{"1c006_12a.png", "1c006_12b.png"};
constexpr ButtonArt kResumeButton{"1c006_13a.png", "1c006_13b.png"};
constexpr auto kSwitchOn = "1c006_21a.png";
constexpr auto kSwitchOff = "1c006_21b.png";

constexpr int kVeilOpacity = 200;
constexpr float kFontSize = 28;
constexpr float kCommandSpacing = 200;
constexpr float kCommandY = 100;
constexpr float kCommandCaptionY = 20;
constexpr float kSoundX = -125;
constexpr float kMusicX = 75;
constexpr float kSwitchY = -100;
constexpr float kSwitchCaptionGap = 45;
// Rounds up to 9 refuse the quick end, and round 10 is the first to allow it.
constexpr int kFirstQuickEndRound = 10;

/// The server learns how these battles end, however they do.
bool isRanked() {
    return game().battleKind == BattleKind::Arena || game().battleKind == BattleKind::RealTimePvp;
}

bool isTooEarlyToSkip() {
    return game().getRound() < kFirstQuickEndRound;
}

/// Three times as wide as its picture, so that a touch on the caption beside it counts.
Ref<Node> switchImage(const char* picture) {
    const auto box = Sprite::create(picture);
    auto image = Node::create();
    // The box sits at the left end, so a picture 50 wide gives a touch area 150 wide that reaches
    // over the caption.
    image->setContentSize({3 * box->width(), box->height()});
    image->add(box, {.anchor = Anchor::BottomLeft});
    return image;
}

// The pressed image shows the opposite state, the one that letting go will bring about.
void showSwitch(MenuItem& item, bool on) {
    item.setNormalImage(switchImage(on ? kSwitchOn : kSwitchOff));
    item.setPressedImage(switchImage(on ? kSwitchOff : kSwitchOn));
}

}  // namespace

Ref<UIFightOption> UIFightOption::create() {
    return makeInitialised<UIFightOption>();
}

UIFightOption::UIFightOption() : ModalLayer(TouchPriority::Popup) {}

bool UIFightOption::init() {
    GlobalData::LoadResources(eResources::BattleOptions);
    buildPanel();
    return true;
}

void UIFightOption::onExit() {
    settings().saveData();
    GlobalData::RemoveResources(eResources::BattleOptions);
    ModalLayer::onExit();
}

void UIFightOption::buildPanel() {
    dim(kVeilOpacity);
    add(Sprite::create("pause_panel.png"), {.at = winSize().centre() + Point{0, 40}});
    // addCommand and addSwitch put their items into menu_, so it has to exist before the first of
    // them is called.
    menu_ = addMenu(*this, {.z = 1});

    const auto quickEnd = makeButton(kQuickEndButton, {this, &UIFightOption::onBtnQuickEnd});
    // Judged once, when the dialog is built. onBtnQuickEnd tests both conditions again on the
    // press, so the gray picture is no more than a hint.
    if (isRanked() || isTooEarlyToSkip()) {
        // Still enabled: a press tells why it is not available.
        quickEnd->setNormalImage(GraySprite::create(kQuickEndButton.normal));
        quickEnd->setPressedImage(GraySprite::create(kQuickEndButton.pressed));
    }
    addCommand(makeButton(kGiveUpButton, {this, &UIFightOption::onBtnGiveup}), -kCommandSpacing, OptionText::GiveUp,
               ItemTag::GiveUp);
    addCommand(quickEnd, 0, OptionText::QuickEnd, ItemTag::QuickEnd);
    addCommand(makeButton(kResumeButton, {this, &UIFightOption::onBtnResume}), kCommandSpacing, OptionText::Resume,
               ItemTag::Resume);

    // addSwitch starts with the picture for on and no pressed image, so showSwitch must set both
    // from the stored setting.
    showSwitch(*addSwitch(kSoundX, OptionText::Sound, ItemTag::Sound, {this, &UIFightOption::onBtnSound}),
               settings().isSoundOn);
    showSwitch(*addSwitch(kMusicX, OptionText::Music, ItemTag::Music, {this, &UIFightOption::onBtnMusic}),
               settings().isMusicOn);
}

void UIFightOption::addCommand(const Ref<MenuItem>& button, float x, Ordinal caption, Ordinal tag) {
    const Point centre = winSize().centre();
    menu_->add(button, {.at = centre + Point{x, kCommandY}, .tag = tag});
    add(Label::create(text(caption), kFontSize), {.at = centre + Point{x, kCommandCaptionY}});
}

MenuItem* UIFightOption::addSwitch(float x, Ordinal caption, Ordinal tag, MenuCallback callback) {
    const Point place = winSize().centre() + Point{x, kSwitchY};
    add(Label::create(text(caption), kFontSize), {.at = place + Point{kSwitchCaptionGap, 0}});
    return menu_->add(MenuItem::create(switchImage(kSwitchOn), nullptr, std::move(callback)),
                      {.at = place, .tag = tag});
}

void UIFightOption::onBtnGiveup() {
    if (!isRanked()) {
        confirmGiveup();
        return;
    }
    // The buttons are Cancel and Ok in that order, so Second means Ok. Cancel changes nothing here
    // and leaves the options open.
    const auto onAnswer = [this](MenuItem* pressed) {
        if (isButton(pressed, BoxButton::Second))
            confirmGiveup();
    };
    showMessageBox({.title = text(Text::NoticeTitle),
                    .text = text(OptionText::ReallyGiveUp),
                    .buttons = {text(Text::Cancel), text(Text::Ok)},
                    .onButton = {this, onAnswer}},
                   ZOrder::MessageBox);
}

void UIFightOption::confirmGiveup() {
    if (auto* battle = findScreen<UIFight>()) {
        // An unreported battle counts as won, which spares the player the advice after a defeat.
        game().battleWon = battle->gaveUp = !isRanked();
        // By now battleWon and gaveUp hold the same value, true for an unranked battle and false
        // for a ranked one, so afterGameOver starts with both in place.
        battle->afterGameOver();
    }
    GlobalData::RemoveResources(eResources::BattleResult);
    close();
}

void UIFightOption::onBtnQuickEnd() {
    if (isRanked()) {
        showNotice(text(OptionText::NotAgainstPlayers));
    } else if (isTooEarlyToSkip()) {
        showNotice(text(OptionText::TooEarly));
    } else {
        // secondSkill comes before the resume, so a paused battle wakes up with quickEnd already
        // set.
        if (auto* hud = findScreen<UIFightDisplay>())
            hud->secondSkill();
        onBtnResume();
    }
}

void UIFightOption::onBtnResume() {
    resumeBattle();
    close();
}

void UIFightOption::onBtnSound(MenuItem* item) {
    settings().isSoundOn = !settings().isSoundOn;
    showSwitch(*item, settings().isSoundOn);
}

// Unlike the sound switch, this one also acts on what is playing: it starts the battle music or
// stops it.
void UIFightOption::onBtnMusic(MenuItem* item) {
    settings().isMusicOn = !settings().isMusicOn;
    if (settings().isMusicOn)
        game().ChangeToBackGroundMusic(eMusic::Battle);
    else
        audio::stopMusic();
    showSwitch(*item, settings().isMusicOn);
}

}  // namespace kvor

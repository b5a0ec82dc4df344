/*
 * Builds the speed, automatic play and pause buttons of the battle screen and carries out their
 * presses. A speed press runs through onSpeed and chooseSpeed to setPace, which changes the
 * director's time scale and swaps the visible button; restoreSpeed joins the same path with the
 * stored value. Automatic play rests on the flags autoFight and quickEnd, which the options dialog
 * also sets through secondSkill. Presses on speed and automatic play have no effect while a guide
 * step is shown or before controlsArmed is set. The buttons must be built before setPace or
 * setAutoFight runs, because both dereference the items.
 */
#include "battle/UIFight.h"
#include "battle/hud/BattlePause.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/hud/UIFightOption.h"
#include "core/LocalRecord.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/RemindSprite.h"
#include "engine/animation/Armature.h"
#include "home/tutorial/GuideStep.h"

namespace kvor {
namespace {

enum class ControlText {
    LockedTitle = 20088,
    SpeedLocked = 20089,
    AutoFightLocked = 20090,
    Speed = 20207,
    SwitchedOn = 20208,
    SwitchedOff = 20209,
    AutoFight = 20210,
};

constexpr ButtonArt kSpeedButton{"1c004_1a.png", "1c004_1b.png"};
constexpr ButtonArt kFastOverlay{"1c004_2a.png", "1c004_2b.png"};
constexpr ButtonArt kAutoFightOff{"1c005_3.png", "1c005_4.png"};
constexpr ButtonArt kAutoFightOn{"1c005_2.png", "1c005_1.png"};
constexpr ButtonArt kPauseButton{"1c004_6a.png", "1c004_6b.png"};

constexpr int kSpeedLevel = 2;
constexpr int kAutoFightLevel = 5;
constexpr float kNormalTimeScale = 1.8f;
constexpr float kFastTimeScale = 2.5f;
constexpr float kAutoFightInset = 40;
constexpr Size kReminderPath{125, 45};
constexpr int kTutorialArea = 1;

bool isGuideShown() {
    return game().shownGuideStep != GuideStep::None;
}

bool hasLevel(int level) {
    return ownPlayer()->getLevel() >= level;
}

// The light runs round a rectangle 125 wide and 45 high: up to (0, 45), across to (125, 45), down
// to (125, 0) and back. Long sides take 0.6 s and short ones 0.3 s, so a lap lasts 1.8 s before
// any time scale.
void circleWithReminder(Node& button) {
    button.add(RemindSprite::createMyParticle(), {.at = {0, 0}})
        ->runAction(act::forever(act::sequence({
            act::moveTo(0.3f, kReminderPath.at(0, 1)),
            act::moveTo(0.6f, kReminderPath.at(1, 1)),
            act::moveTo(0.3f, kReminderPath.at(1, 0)),
            act::moveTo(0.6f, kReminderPath.at(0, 0)),
        })));
}

void addOverlay(Node& image, const char* picture) {
    image.add(Sprite::create(picture), {.at = image.contentSize().centre()});
}

void dismissHint() {
    if (auto* battle = findScreen<UIFight>())
        battle->stopIdleHint();
}

}  // namespace

// Two items share one place, and each is named after the pace at which it shows: speedNormalItem
// is visible at normal speed, and a press on it asks for Fast. Both are visible until setPace
// hides one.
void UIFightDisplay::buildSpeedControl() {
    Menu* menu = leftFrame->add(Menu::create());
    const auto addItem = [&](Speed next) {
        const auto item = makeButton(kSpeedButton, {this, [this, next] { onSpeed(next); }});
        return menu->add(item, {.at = {leftFrame->width() / 2, item->height() / 2 - leftFrame->height()}});
    };
    speedNormalItem = addItem(Speed::Fast);
    speedFastItem = addItem(Speed::Normal);
    addOverlay(*speedFastItem->normalImage(), kFastOverlay.normal);
    addOverlay(*speedFastItem->pressedImage(), kFastOverlay.pressed);

    if (isGuideShown())
        setx1x2x4MenuEnable(false);
    else if (hasLevel(kSpeedLevel))
        circleWithReminder(*speedNormalItem);
}

void UIFightDisplay::setx1x2x4MenuEnable(bool enabled) {
    speedNormalItem->setEnabled(enabled);
    speedFastItem->setEnabled(enabled);
}

// Battle modes other than Local are forced to the fast pace. In a Local battle a stored 2 brings
// back Fast, while a stored 1 or 4 gives Normal.
void UIFightDisplay::restoreSpeed() {
    if (isGuideShown() || !hasLevel(kSpeedLevel))
        return;
    if (game().battleMode != BattleMode::Local)
        chooseSpeed(Speed::ForcedFast);
    else
        chooseSpeed(settings().fightSpeed == static_cast<int>(Speed::Fast) ? Speed::Fast : Speed::Normal);
}

void UIFightDisplay::onSpeed(Speed next) {
    if (isGuideShown() || game().battleMode != BattleMode::Local || !controlsArmed)
        return;
    if (!hasLevel(kSpeedLevel)) {
        showNotice(text(ControlText::SpeedLocked));
        return;
    }
    chooseSpeed(next);
    showNotice(text(ControlText::Speed) + std::to_string(settings().fightSpeed));
}

void UIFightDisplay::chooseSpeed(Speed speed) {
    settings().fightSpeed = static_cast<int>(speed);
    setPace(speed);
}

void UIFightDisplay::setPace(Speed speed) {
    const bool fast = speed != Speed::Normal;
    const float timeScale = fast ? kFastTimeScale : kNormalTimeScale;
    director().setTimeScale(timeScale);
    // The weather gets the reciprocal, so that its speed times the director's stays 1: at the fast
    // pace 1 / 2.5 = 0.4.
    for (Armature* weather : environmentArmatures)
        weather->setSpeedScale(1 / timeScale);
    speedNormalItem->setVisible(!fast);
    speedFastItem->setVisible(fast);
}

void UIFightDisplay::buildAutoFightToggle() {
    const Point place{winSize().width - kAutoFightInset, winSize().height / 2};
    // The arena is always played by hand.
    const bool offered = game().battleKind != BattleKind::Arena;
    rightLayer->add(Sprite::create(kAutoFightOff.normal), {.at = place})->setVisible(offered);
    autoFightItem = rightLayer->add(Menu::create())
                        ->add(makeButton(kAutoFightOff, {this, &UIFightDisplay::onAutoFight}), {.at = place});
    // Hidden rather than left out, because setAutoFight uses the item whatever the kind of battle.
    autoFightItem->setVisible(offered);
}

void UIFightDisplay::onAutoFight() {
    if (isGuideShown() || !controlsArmed || quickEnd)
        return;
    if (!hasLevel(kAutoFightLevel)) {
        showMessageBox({.title = text(ControlText::LockedTitle), .text = text(ControlText::AutoFightLocked)},
                       ZOrder::MessageBox);
        return;
    }
    setAutoFight(!autoFight);
    if (autoFight)
        dismissHint();
    // Called after the flag has changed, whichever way it went, so the card logic meets the new
    // state.
    playRandomHandCard();
    showNotice(text(autoFight ? ControlText::SwitchedOn : ControlText::SwitchedOff) + text(ControlText::AutoFight));
}

void UIFightDisplay::setAutoFight(bool on) {
    autoFight = on;
    const ButtonArt& art = on ? kAutoFightOn : kAutoFightOff;
    autoFightItem->setNormalImage(Sprite::create(art.normal));
    autoFightItem->setPressedImage(Sprite::create(art.pressed));
}

// Sets autoFight directly, so the button keeps its picture. From then on onAutoFight ignores
// presses, until returnToManualPlay clears both flags.
void UIFightDisplay::secondSkill() {
    if (quickEnd)
        return;
    quickEnd = true;
    autoFight = true;
    playRandomHandCard();
}

void UIFightDisplay::returnToManualPlay() {
    quickEnd = false;
    setAutoFight(false);
}

void UIFightDisplay::buildPauseButton() {
    const auto button = makeButton(kPauseButton, &UIFightDisplay::onPause);
    rightLayer->add(Menu::create())->add(button, {.at = winSize().at(1, 1) - button->contentSize().centre()});
    // A campaign battle in area 1 hides the button and one in area 2 shows it; other battle kinds
    // show it whatever the area.
    button->setVisible(game().battleKind != BattleKind::Campaign || game().currentArea > kTutorialArea);
}

void UIFightDisplay::onPause() {
    runningScene().addChild(UIFightOption::create(), ZOrder::Popup, Tag::BattleOptions);
    if (game().battleMode == BattleMode::Local)
        pauseBattle();
    dismissHint();
}

}  // namespace kvor

/*
 * Puts a step on screen as a rising number, an armature on the card's face, or a projectile with
 * its sound. PlayAnimation attaches the armature, lets playAccompaniment add shots, explosions and
 * shaking, and lets Speak explain a skill on its first appearance. Finite effects go through
 * trackEffect and end in ActionEndCallback, which keeps runningEffects_ and the global
 * runningAnimations count in step. Loops are left out of that bookkeeping and stay on the card
 * until their tag is removed.
 */
#include <cstring>

#include "battle/UIFight.h"
#include "battle/effects/LeaderTalk.h"
#include "battle/effects/Projectiles.h"
#include "battle/effects/Staging.h"
#include "cards/CardBattle.h"
#include "cards/card.h"
#include "core/GlobalData.h"
#include "home/tutorial/BeginnersGuide.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr auto kGainFont = "fonts/Hit1.fnt";
constexpr auto kLossFont = "fonts/Hit2.fnt";
constexpr int kNumberZ = 3;
constexpr int kNumberTag = 102;
constexpr int kStepAnimationTag = 100;

constexpr int kActiveCardZ = 10;
constexpr int kStruckCardZ = 9;
constexpr std::array kImpacts{"gunattack", "tankgunattack", "navalgunattack"};
/// Drawn pointing at the top of the screen, so turned round on the opponent's cards.
constexpr std::array kShots{"gun", "tankgun", "navalgun", "plangun"};

constexpr float kMissileSeconds = 1;
constexpr float kCrushSeconds = 1.1f;
constexpr float kLeaderDeathShakeSeconds = 2;
constexpr Size kLeaderDeathShake{10, 10};
constexpr auto kExplosionSound = "missile2";
constexpr auto kLeaderDeathSound = "death2";

/// A skill that is explained the first time it appears.
struct SkillHint {
    SkillKey key;
    int bit;          ///< In `guideMark`.
    bool comesFirst;  ///< The skill's animation waits for the words; otherwise they follow it.
};

constexpr std::array kHints{
    SkillHint{SkillKey::Armored, 9, false}, SkillHint{SkillKey::Antiair, 10, true},
    SkillHint{SkillKey::Fly, 11, false},    SkillHint{SkillKey::Intercept, 12, false},
    SkillHint{SkillKey::Pierce, 14, true},  SkillHint{SkillKey::Assassinate, 15, true},
};
// The text of a hint is this number plus its bit, so Armored with bit 9 uses text 34001.
constexpr int kTextOfHintBitZero = 33992;
constexpr float kHintPauseSeconds = 3;
constexpr float kLateHintSeconds = 2;
constexpr Point kHintOffset{45, 0};

bool isAmong(const std::string& name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

void PlayEffect(std::string name) {
    // Sound files are looked up in lower case. The letter is taken as unsigned char because
    // tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    playSound("music/" + name + ".mp3");
}

void playSkillSound(const std::string& skillName, float delay) {
    // An unknown skill or one without a sound stays silent.
    const xmlSkill* record = game().skillTable.find(skillName);
    if (!record || record->Sound.empty())
        return;
    // The sound name is copied into the callback, which runs after this function has returned.
    if (delay > 0)
        runningScene().runAction(act::callAfter(delay, {nullptr, [sound = record->Sound] { PlayEffect(sound); }}));
    else
        PlayEffect(record->Sound);
}

/// How long a step lasts that shows a projectile in place of its animation; 0 for any other.
float flightSeconds(const FightAdvance& step) {
    if (step.skillName == StepAction::Missile)
        return kMissileSeconds;
    if (step.skillName == StepAction::Crush)
        return kCrushSeconds;
    return step.actionName == StepAction::Explosions ? step.duration() : 0;
}

void playAccompaniment(const FightAdvance& step, card& target, Armature& animation) {
    const card* source = step.source;
    const card* other = step.other;
    if (isAmong(step.actionName, kShots) && other) {
        // Added to the rotation that PlayAnimation has already set: a volley angle of 30 on an
        // opponent's card gives 210.
        animation.setRotation(animation.rotation() + fireVolley(target, *other));
    } else if (step.skillName == StepAction::Missile && source && other) {
        launchMissile(*source, *other);
    } else if (step.skillName == StepAction::Crush && source && other) {
        throwCharge(*source, *other);
    } else if (step.actionName == StepAction::Explosions && other) {
        explodeAround(*other);
        PlayEffect(kExplosionSound);
    } else if (step.actionName == StepAction::LeaderDeath) {
        // An animation of 1.5 seconds shakes the scene for 3.5.
        shakeScene(animation.duration() + kLeaderDeathShakeSeconds, kLeaderDeathShake);
        PlayEffect(kLeaderDeathSound);
    } else if (step.actionName == StepAction::Death) {
        PlayEffect(kExplosionSound);
    }
}

void addLoop(card& holder, const std::string& animation, SkillKey key) {
    // The tag marks the loop as present, so casting the skill again does not lay a second one over
    // it. removeCleanedStates finds it by the same tag.
    if (animation.empty() || holder.faceSprite->childByTag(skillNumber(key)))
        return;
    Armature& loop = addToFace(holder, animation);
    loop.setTag(skillNumber(key));
    loop.play();
}

}  // namespace

void UIFight::AddLoopAnimation(SkillKey key, card& holder) {
    if (const xmlSkill* record = game().skillTable.find(skillKeyText(key)))
        addLoop(holder, record->LoopAnim, key);
}

void UIFight::showDamageNumber(const FightAdvance& step) {
    const card& target = *step.target;
    Node& layer = effectLayer(target.isLeader());
    const Point place = placeOn(layer, target);
    // The amount as it was recorded, sign and all.
    const std::string amount = step.actionName.substr(std::strlen(StepAction::LostBlood));
    // Starts off its place by half the height of a card at field scale and then moves onto it. An
    // amount without a minus sign, 0 included, takes the gain font.
    Node* number = layer.add(
        BitmapLabel::create(amount, amount.starts_with('-') ? kLossFont : kGainFont),
        {.at = place - Point{0, CardBattle::kFieldScale * card::faceHeight / 2}, .z = kNumberZ, .tag = kNumberTag});
    // Hidden during the first 0.2 seconds; the fade-in of length 0 then reveals it at once.
    number->setOpacity(0);
    trackEffect(number);
    // The parts add up to 0.9 seconds, longer than the 0.6 the step is given in the queue, so the
    // next step can begin while the number fades.
    number->runAction(act::sequence({act::delay(0.2f), act::fadeIn(0), act::moveTo(0.1f, place), act::delay(0.3f),
                                     act::fadeOut(0.3f), act::call({this, &UIFight::ActionEndCallback})}));
}

void UIFight::PlayAnimation(card& target, const FightAdvance& step) {
    // A struck card lies one level below an acting one, which therefore covers it where they
    // overlap.
    target.setZOrder(isAmong(step.actionName, kImpacts) ? kStruckCardZ : kActiveCardZ);
    // A loop has no end to wait for, so it skips the tracking, the hint, the sound and the move
    // delay below.
    if (step.kind == animType::Loop)
        return addLoop(target, step.actionName, skillKeyFromText(step.skillName));

    // The explosions are drawn by explodeAround, so the face only gets a blank armature to carry
    // the timer.
    Armature& animation =
        addToFace(target, step.actionName == StepAction::Explosions ? StepAction::Blank : step.actionName);
    animation.setTag(kStepAnimationTag);
    // Must come before playAccompaniment, which turns the shot further from here.
    if (isAmong(step.actionName, kShots) && target.owner != me)
        animation.setRotation(180);
    playAccompaniment(step, target, animation);
    trackEffect(&animation);

    float heldBack = 0;
    // The armature of a projectile step is never played, so no movement event would end it; a
    // timer does.
    if (const float seconds = flightSeconds(step); seconds > 0) {
        animation.runAction(act::callAfter(seconds, {this, &UIFight::ActionEndCallback}));
    } else {
        // Speak may hold the battle, and the seconds it returns delay both the animation and the
        // skill's sound.
        heldBack = Speak(step);
        animation.setMovementCallback({this, &UIFight::RemoveArmature});
        animation.play({.loop = Loop::Once, .delayFrames = heldBack * Armature::kFramesPerSecond});
    }
    // Keeps the longest duration since the last reset, for the slides that runLogic starts.
    game().moveDelay = std::max(game().moveDelay, animation.duration());
    playSkillSound(step.skillName, heldBack);
}

float UIFight::Speak(const FightAdvance& step) {
    const auto hint = std::ranges::find(kHints, skillKeyFromText(step.skillName), &SkillHint::key);
    const card* speaker = step.focusCard;
    // Without a focus card there is no place for the words, and the hint stays unmarked for
    // another time.
    if (hint == kHints.end() || !speaker || BeginnersGuide::wasShown(hint->bit))
        return 0;
    // A speaker that also has Pierce does not use up the Armored hint, which can still appear on a
    // later card.
    if (hint->key == SkillKey::Armored && speaker->has(SkillKey::Pierce))
        return 0;
    // Bit 9 sets 512 in the mark, so wasShown can turn the hint down next time.
    game().guideMark |= 1 << hint->bit;
    service().guide(true);

    LeaderTalk::Talk(text(kTextOfHintBitZero + hint->bit), placeOn(runningScene(), *speaker) + kHintOffset,
                     hint->comesFirst ? 0 : kLateHintSeconds);
    pause();
    // The timer hangs on the running scene, not on the screen that was just paused and that it has
    // to resume.
    runningScene().runAction(act::callAfter(kHintPauseSeconds, {this, &UIFight::resume}));
    return hint->comesFirst ? kHintPauseSeconds : 0;
}

void UIFight::trackEffect(Node* effect) {
    runningEffects_.emplace_back(effect);
    ++game().runningAnimations;
}

void UIFight::ActionEndCallback(Node* effect) {
    effect->removeFromParent();
    // Subtracts what was really taken off the list: an effect that is not on it changes nothing,
    // so the count cannot drop twice for one effect.
    game().runningAnimations -= static_cast<int>(std::erase(runningEffects_, effect));
}

void UIFight::RemoveArmature(Armature* armature, MovementEventType event, const std::string&) {
    if (event != MovementEventType::Start)
        ActionEndCallback(armature);
}

// Like RemoveArmature but without the count, for armatures that were not given to trackEffect.
void UIFight::RemoveArmature5(Armature* armature, MovementEventType event, const std::string&) {
    if (event != MovementEventType::Start)
        armature->removeFromParent();
}

void UIFight::dropRunningEffects() {
    // Each callback erases its own entry, which would upset an iterator over the list; asking for
    // the last one again avoids that.
    while (!runningEffects_.empty())
        ActionEndCallback(runningEffects_.back());
}

}  // namespace kvor

/*
 * Plays the opening animation once and, when it completes, tells the pick screen to begin the
 * reveal before closing itself.
 */
#include "collection/market/DrawCardEffect.h"

#include "collection/market/UIMarketPick.h"
#include "core/Screens.h"
#include "engine/animation/Armature.h"

namespace kvor {
namespace {

constexpr auto kAnimation = "chouka";
constexpr auto kAnimationFile = "artresource/anim/chouka.ExportJson";

}  // namespace

Ref<DrawCardEffect> DrawCardEffect::create(UIMarketPick* pickScreen) {
    return make<DrawCardEffect>(pickScreen);
}

DrawCardEffect::DrawCardEffect(UIMarketPick* pickScreen)
    : ModalLayer(TouchPriority::PopupMenu), pickScreen_(pickScreen) {
    loadArmature(kAnimationFile);
    Armature* animation = add(Armature::create(kAnimation), {.at = kDesignSize.centre()});
    // Enlarges a narrow animation to the window's width but never shrinks a wide one: 1280 over
    // 1000 gives 1.28, while 1280 over 1600 stays at 1. The check on the width avoids a division
    // by zero.
    if (animation->width() > 0)
        animation->setScale(std::max(winSize().width / animation->width(), 1.f));
    animation->setMovementCallback({this, [this](Armature*, MovementEventType event, const std::string&) {
                                        if (event == MovementEventType::Complete)
                                            finish();
                                    }});
    animation->play({.loop = Loop::Once});
}

void DrawCardEffect::finish() {
    // The pointer is weak, since the pick screen may have gone while the animation played.
    if (pickScreen_)
        pickScreen_->BeginCardBirth();
    close();
}

void DrawCardEffect::onExit() {
    unloadArmature(kAnimationFile);
    ModalLayer::onExit();
}

}  // namespace kvor

/*
 * Plays the two animations of an opponent search over a dimmed screen and then requests a battle
 * against any opponent. Each animation's end event starts the next step, so the sequence needs no
 * timer; just the dots after the prompt run on one. The cancel button lives as long as the first
 * animation.
 */
#include "modes/arena/UISearchLayer.h"

#include "core/Screens.h"
#include "core/Sound.h"
#include "core/text/Text.h"
#include "core/widgets/Buttons.h"
#include "modes/arena/ArenaCommon.h"

namespace kvor {
namespace {

constexpr int kPromptText = 20242;
constexpr const char* kAnimationFiles[]{"artresource/anim/match1.ExportJson", "artresource/anim/match2.ExportJson"};

constexpr int kVeilOpacity = 200;
constexpr float kPromptSize = 24;
constexpr Point kPromptFromCentre{-50, -70};
constexpr float kPromptInterval = 0.5f;
constexpr int kDotStates = 4;
constexpr Point kAnimationFromCentre{-100, 50};
constexpr Point kCancelFromCorner{100, 0};
constexpr int kAnimationZ = 100;

}  // namespace

Ref<UISearchLayer> UISearchLayer::create() {
    return make<UISearchLayer>();
}

UISearchLayer::UISearchLayer() : ModalLayer(TouchPriority::PopupMenu) {
    for (const char* file : kAnimationFiles)
        loadArmature(file);
    dim(kVeilOpacity);
    // Anchored at its left edge, so the words stay put while the dots come and go.
    prompt_ = add(Label::create(text(kPromptText), kPromptSize),
                  {.at = winSize().centre() + kPromptFromCentre, .anchor = Anchor::BottomLeft});
    schedule(&UISearchLayer::updatePrompt, {.interval = kPromptInterval});

    // The sweep has to exist first, as the cancel button is placed from its position and size.
    const Armature* sweep = play(Stage::Sweep);
    menu_ = addMenu(*this);
    menu_->add(makeButton(kCloseButton, &UISearchLayer::OnCancelSearch),
               {.at = sweep->position() + sweep->contentSize().centre() + kCancelFromCorner});
}

void UISearchLayer::onExit() {
    for (const char* file : kAnimationFiles)
        unloadArmature(file);
    ModalLayer::onExit();
}

Armature* UISearchLayer::play(Stage stage) {
    // The enum's values are part of the file names: Sweep is 1 and gives "match1" for both the
    // armature and the sound.
    const std::string name = format("match%d", static_cast<int>(stage));
    Armature* animation = add(Armature::create(name),
                              {.at = winSize().centre() + kAnimationFromCentre, .z = kAnimationZ, .tag = stage});
    animation->setMovementCallback({this, &UISearchLayer::onMovementEvent});
    animation->play();
    playSound("music/" + name + ".mp3");
    return animation;
}

void UISearchLayer::onMovementEvent(Armature* animation, MovementEventType event, const std::string& /*movement*/) {
    // Returning here also keeps menu_ untouched by a start event, which matters while the
    // constructor has yet to create it.
    if (event == MovementEventType::Start)
        return;
    if (static_cast<Stage>(animation->tag()) == Stage::Sweep) {
        menu_->setVisible(false);
        play(Stage::LockOn);
    } else {
        requestArenaBattle(kAnyOpponent);
    }
    animation->removeFromParent();
}

void UISearchLayer::updatePrompt() {
    // The remainder runs 0, 1, 2, 3, so the prompt gains a dot every half second and is bare again
    // after two seconds.
    prompt_->setText(text(kPromptText) + std::string(promptTicks_++ % kDotStates, '.'));
}

void UISearchLayer::OnCancelSearch() {
    closeScreen<UISearchLayer>();
}

}  // namespace kvor

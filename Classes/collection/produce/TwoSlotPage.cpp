/*
 * Lays out a page with a source card on the left and a greyed preview of the result on the right,
 * and plays the change from one to the other. `buildTable` must run first, because the other
 * methods use the button it creates. `fillSlots` then sets the cards, and `playTransformation`
 * locks the page, runs two animations in a row and ends in `EndAnimationCallback`, which unlocks
 * it.
 */
#include "collection/produce/TwoSlotPage.h"

#include "cards/card.h"
#include "collection/produce/WorkshopWidgets.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr auto kSourceAnimation = "cardlevelup";
constexpr auto kResultAnimation = "cardsynthesis";
constexpr int kAnimationZ = 10;
enum class AnimationTag { Source = 5, Result = 6 };

constexpr float kSlotScale = 0.95f;
constexpr float kCardScale = 0.515f;
constexpr Point kTitleFromTopCentre{7, -88};
constexpr Point kPanelFromTitle{0, -104};
constexpr Point kButtonFromPanel{0, -62};

Point sourceSlot() {
    return {game().edgeOffset + 255, 470};
}

Point resultSlot() {
    return {game().edgeOffset + 720, 470};
}

}  // namespace

// The positions hang on one another: the panel lies 104 below the title and the button 62 below
// the panel, so moving the title moves all three.
void TwoSlotPage::buildTable(const TableArt& art, MenuCallback onButton) {
    topBar_ = addTopBar(*this);
    for (const Point slot : {sourceSlot(), resultSlot()})
        add(Sprite::create(art.slot), {.at = slot, .scale = kSlotScale});
    const Sprite* title = add(Sprite::create(art.title), {.at = winSize().at(0.5f, 1) + kTitleFromTopCentre});
    pricePanel_ = add(Sprite::create(kPricePanel), {.at = title->position() + kPanelFromTitle});
    button_ = add(Menu::create())
                  ->add(makeSwellingButton(art.button, std::move(onButton)),
                        {.at = pricePanel_->position() + kButtonFromPanel});
}

void TwoSlotPage::fillSlots(int sourceId, int resultId) {
    // The old cards are put away before the fields are overwritten, as `areaCards` finds them
    // through those fields.
    for (card* shown : areaCards())
        putAway(*shown);
    source_ = showInSlot(sourceId, sourceSlot());
    // A result id of 0 means that there is nothing to preview, and the right slot stays empty.
    preview_ = resultId == 0 ? nullptr : showInSlot(resultId, resultSlot());
    if (preview_)
        preview_->setCardGray(true);
    setParticleState(*button_, true);
}

card* TwoSlotPage::showInSlot(int cardId, Point slot) {
    const auto shown = card::create(cardId, me);
    if (shown)
        showInArea(*shown, slot, kCardScale);
    return shown;
}

// Leaves out empty slots, so callers may dereference what they get.
CardList TwoSlotPage::areaCards() const {
    CardList cards{source_.get(), preview_.get()};
    std::erase(cards, nullptr);
    return cards;
}

// The button's enabled state is the page's one record of being busy: `allowsDrags` reads it back,
// so cards cannot be dragged during the animation.
void TwoSlotPage::setBusy(bool busy) {
    button_->setEnabled(!busy);
}

bool TwoSlotPage::allowsDrags() const {
    return button_->isEnabled();
}

void TwoSlotPage::playTransformation() {
    // A reply that was sent again after a reconnect may find a fresh page.
    if (!source_ || !preview_)
        return EndAnimationCallback();

    setBusy(true);
    const auto play = [this](const char* name, Point slot, AnimationTag tag, int delayFrames) {
        Armature* armature = add(Armature::create(name), {.at = slot, .z = kAnimationZ, .tag = tag});
        armature->setMovementCallback({this, &TwoSlotPage::RemoveArmature});
        armature->play({.loop = Loop::Once, .delayFrames = static_cast<float>(delayFrames)});
        return armature;
    };
    const Armature* first = play(kSourceAnimation, sourceSlot(), AnimationTag::Source, 0);
    // The second animation is delayed by the length of the first: if that has 40 frames, this one
    // waits 40 and begins as the first ends.
    play(kResultAnimation, resultSlot(), AnimationTag::Result, first->frameCount());
}

void TwoSlotPage::RemoveArmature(Armature* armature, MovementEventType event, const std::string& /*movement*/) {
    if (event == MovementEventType::Start)
        return;
    // Compared before the armature is removed, because afterwards it could no longer be found by
    // its tag.
    const bool isLast = armature == childByTag(AnimationTag::Result);
    armature->removeFromParent();
    if (!isLast)
        return;
    // The cards change places in colour once the result's animation is over: the source turns grey
    // and the result is lit.
    source_->setCardGray(true);
    preview_->setCardGray(false);
    EndAnimationCallback();
}

void TwoSlotPage::EndAnimationCallback() {
    // Unlocks the page first, so that `onTransformed` finds the button enabled. This also holds
    // when no animation was played.
    setBusy(false);
    onTransformed();
}

}  // namespace kvor

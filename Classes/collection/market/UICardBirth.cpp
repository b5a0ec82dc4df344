/*
 * Plays the reveal of one card as a chain of timed actions: the back narrows to an edge, the face
 * takes its place at the same width and opens up, then a flash plays and hands over to a shine
 * chosen by quality. The two factories look up the card and start the long or the short chain; the
 * constructor alone starts nothing. Only the long chain adds glows at the start. The face does not
 * exist before the flip, so code that uses it must allow for null.
 */
#include "collection/market/UICardBirth.h"

#include "core/GlobalData.h"
#include "core/widgets/CCard.h"
#include "engine/animation/Armature.h"

namespace kvor {
namespace {

constexpr auto kCardBack = "chouka_kapai.png";
constexpr auto kFlash = "chouka_fankaguang";

constexpr Point kCardAt{0, -80};
constexpr float kStep = 0.3f;
constexpr float kGridScale = 0.4f;
constexpr float kFlipScale = 0.8f;
/// How narrow the card is where back and face change places.
constexpr float kLongEdge = 0.01f;
constexpr float kShortEdge = 0.1f;

enum Quality { Rare = 3, Epic = 4, Legendary = 5 };

/// Three stars are the least that this pool gives, so they earn no glow there.
constexpr int kBestPool = 3;
/// Card ids begin at this, so an "UpdateCard" below it names no upgrade.
constexpr int kFirstCardId = 10000;

}  // namespace

Ref<UICardBirth> UICardBirth::CreateUICardBirth(int cardId) {
    const xmlCard* record = game().GetCardInfoByID(cardId);
    if (!record)
        return nullptr;
    auto birth = make<UICardBirth>(*record);
    birth->beginLongReveal();
    return birth;
}

Ref<UICardBirth> UICardBirth::CreateSimpleBirth(int cardId) {
    const xmlCard* record = game().GetCardInfoByID(cardId);
    if (!record)
        return nullptr;
    auto birth = make<UICardBirth>(*record);
    birth->beginShortReveal();
    return birth;
}

UICardBirth::UICardBirth(const xmlCard& record)
    : cardId_(record.ID), quality_(record.Rarity), upgradable_(record.UpdateCard >= kFirstCardId) {}

void UICardBirth::beginLongReveal() {
    addGlows();
    add(Sprite::create(kCardBack), {.at = {0, 250}, .scale = 0.1f})
        ->runAction(act::sequence({
            // The first step grows the back from 0.1 to 0.4 while it drops into place. The second
            // narrows its width to 0.01 and stretches its height to 0.8, the shape in which
            // finishLongReveal adds the face. That call comes before removeSelf, so the face is
            // there when the back goes.
            act::together({act::scaleTo(kStep, kGridScale), act::moveTo(kStep, kCardAt)}),
            act::scaleTo(kStep, kLongEdge, kFlipScale),
            act::call({this, &UICardBirth::finishLongReveal}),
            act::removeSelf(),
        }));
}

void UICardBirth::finishLongReveal() {
    addFace(kFlipScale, kLongEdge);
    face_->runAction(act::sequence({
        act::scaleTo(kStep, 1.2f),
        act::scaleTo(kStep, 1),
        act::call({this,
                   [this] {
                       addAnimation(kFlash, {.at = {0, -30}});
                   }}),
    }));
}

void UICardBirth::beginShortReveal() {
    add(Sprite::create(kCardBack), {.at = kCardAt, .scale = kGridScale})
        ->runAction(act::sequence({
            // The back keeps its height of 0.4 and narrows to 0.1, matching the face that
            // finishShortReveal adds.
            act::scaleTo(kStep, kShortEdge, kGridScale),
            act::call({this, &UICardBirth::finishShortReveal}),
            act::removeSelf(),
        }));
}

void UICardBirth::finishShortReveal() {
    addFace(kGridScale, kShortEdge);
    face_->runAction(act::sequence({
        act::scaleTo(kStep, kGridScale),
        act::call({this,
                   [this] {
                       addAnimation(kFlash, {.at = {0, -60}, .scale = kGridScale});
                   }}),
    }));
}

void UICardBirth::addFace(float scale, float edgeOn) {
    face_ = add(CCard::createShown(cardId_, scale), {.at = kCardAt});
    face_->SetWidgetVisable(CCard::kNameTag, false);
    // Only the width is squeezed; the height keeps the scale given to createShown. The following
    // scaleTo then opens the card sideways.
    face_->setScaleX(edgeOn);
}

void UICardBirth::addGlows() {
    // The lasting glows loop, so they cannot fade in by themselves.
    const auto addLasting = [this](const char* name) {
        Node* glow = addAnimation(name);
        glow->setOpacity(0);
        glow->runAction(act::fadeIn(3 * kStep));
    };
    if (quality_ == Epic)
        addLasting("chouka_4xg");
    if (quality_ == Legendary) {
        addLasting("chouka_5xg");
        addLasting("chouka_5xgxingxing");
    }
    // Epic and legendary cards get this glow on top of their own, in any pool. A rare card gets it
    // only outside the best pool.
    if (quality_ > Rare || (quality_ == Rare && game().drawPool != kBestPool))
        addAnimation("chouka_3xg");
}

// Adds at most one shine. A rare card without an upgrade gets its shine in any pool, a rare card
// with one gets another outside the best pool, and the rest get none.
void UICardBirth::addShine() {
    if (quality_ == Legendary)
        addAnimation("chouka_5x");
    else if (quality_ == Epic)
        addAnimation("chouka_4x");
    else if (quality_ == Rare && !upgradable_)
        addAnimation("chouka_3x");
    else if (quality_ == Rare && game().drawPool != kBestPool)
        addAnimation("chouka_3x2");
}

Node* UICardBirth::addAnimation(const char* name, const Placement& placement) {
    Armature* animation = add(Armature::create(name), placement);
    animation->setMovementCallback({this, [this](Armature* ended, MovementEventType event, const std::string&) {
                                        if (event != MovementEventType::Complete)
                                            return;
                                        // The flash is what triggers the shine, so the quality
                                        // effect starts only after the flash has ended.
                                        if (ended->name() == kFlash)
                                            addShine();
                                        ended->removeFromParent();
                                    }});
    animation->play();
    return animation;
}

bool UICardBirth::isOnCard(Point world) const {
    return face_ && face_->containsWorldPoint(world);
}

void UICardBirth::setScale(float scale) {
    Node::setScale(scale);
    fitSkillStrip();
}

void UICardBirth::setScaleX(float scale) {
    Node::setScaleX(scale);
    fitSkillStrip();
}

void UICardBirth::setScaleY(float scale) {
    Node::setScaleY(scale);
    fitSkillStrip();
}

// Cancels this node's own scale: at 0.4 the strip is set to 2.5, and the product is 1 again. A
// scale of 0 is skipped because it has no inverse, and nothing happens before the face exists.
void UICardBirth::fitSkillStrip() {
    Node* strip = face_ ? face_->childByTag(CCard::kSkillStripTag) : nullptr;
    if (strip && scaleX() != 0 && scaleY() != 0) {
        strip->setScaleX(1 / scaleX());
        strip->setScaleY(1 / scaleY());
    }
}

}  // namespace kvor

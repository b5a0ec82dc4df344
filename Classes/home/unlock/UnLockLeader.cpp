/*
 * Reveals one card over a dimmed screen and handles the tap that ends it. InitCardID loads the
 * resources, places the card and starts the delay that opens the layer to touches. The press
 * records whether it began on the card, and the release then opens the details or lets a waiting
 * card draw go on. The reveal animations stay loaded when the layer exits; unloadRevealAnimations
 * has to be called separately.
 */
#include "home/unlock/UnLockLeader.h"

#include "collection/detail/CardDetail.h"
#include "collection/market/UICardBirth.h"
#include "collection/market/UIMarketPick.h"
#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/Pictures.h"

namespace kvor {
namespace {

constexpr int kDimming = 180;
constexpr int kCardTag = 10001;
constexpr float kCardRise = 100;
constexpr float kSecondsUntilTouch = 2;

constexpr const char* kRevealSheet = "artresource/anim/chouka_1.plist";
constexpr const char* kRevealAnimations[]{
    "chouka_fankaqian", "chouka_fankaguang", "chouka_3x2", "chouka_3x",  "chouka_3xg",
    "chouka_4x",        "chouka_4xg",        "chouka_5x",  "chouka_5xg", "chouka_5xgxingxing",
};

std::string fileOf(const char* animation) {
    return format("artresource/anim/%s.ExportJson", animation);
}

}  // namespace

Ref<UnLockLeader> UnLockLeader::create() {
    return make<UnLockLeader>();
}

void UnLockLeader::reveal(int cardId, Node& parent) {
    // Checked before the layer exists, so an unknown id loads nothing and blocks no touches.
    if (!game().GetCardInfoByID(cardId))
        return;
    const auto layer = create();
    layer->InitCardID(cardId);
    parent.addChild(layer, ZOrder::Dialog);
}

void UnLockLeader::loadRevealAnimations() {
    loadSheet(kRevealSheet);
    for (const char* animation : kRevealAnimations)
        loadArmature(fileOf(animation));
}

void UnLockLeader::unloadRevealAnimations() {
    unloadSheet(kRevealSheet);
    for (const char* animation : kRevealAnimations)
        unloadArmature(fileOf(animation));
}

void UnLockLeader::InitCardID(int cardId) {
    GlobalData::LoadResources(eResources::Unlock);
    loadRevealAnimations();
    listenToTouches(TouchPriority::Popup, Swallow::Yes);

    cardId_ = cardId;
    add(LayerColor::create(Colors::Black, kDimming), {.tag = kVeilTag});
    add(UICardBirth::CreateUICardBirth(cardId),
        {.at = winSize().centre() + Point{0, kCardRise}, .z = 1, .tag = kCardTag});
    // Until this fires the layer takes touches but does nothing with them.
    runAction(act::callAfter(kSecondsUntilTouch, {this, [this] { touchOpen_ = true; }}));
}

UICardBirth* UnLockLeader::birth() const {
    return childByTag<UICardBirth>(kCardTag);
}

bool UnLockLeader::isOnCard(const Touch& touch) const {
    return birth() && birth()->isOnCard(touch.location);
}

bool UnLockLeader::ccTouchBegan(const Touch& touch) {
    // A press on the card at 1.9 s records false, so its release at 2.1 s merely counts as a tap
    // beside the card.
    pressedOnCard_ = touchOpen_ && isOnCard(touch);
    return true;
}

void UnLockLeader::ccTouchEnded(const Touch& touch) {
    if (!touchOpen_)
        return;
    // Both ends of the touch must lie on the card; sliding off it or onto it does not open the
    // details.
    if (pressedOnCard_ && isOnCard(touch)) {
        CardDetail::open(cardId_, touch.location);
    } else if (game().pendingLeaderCardId == GlobalData::kRevealWaiting) {
        // Cleared before the draw continues, so that a value set during ContinueCardBirth would
        // survive.
        game().pendingLeaderCardId = 0;
        if (auto* drawResult = runningScene().childByTag<UIMarketPick>(Tag::DrawResult))
            drawResult->ContinueCardBirth();
    }
    // Comes last because the parent may hold the last reference to this layer; no member may be
    // used after it.
    removeFromParent();
}

void UnLockLeader::onExit() {
    GlobalData::RemoveResources(eResources::Unlock);
    Layer::onExit();
}

}  // namespace kvor

/*
 * Presents an icon enlarged in mid-screen, then flies it with its glow to a given point while a
 * banner above fades. The pieces run on separate timed actions, and the end of the glow's sequence
 * closes the layer and may start a guide hint. SetTarget loads the resources that onExit gives
 * back.
 */
#include "home/unlock/UnLockBtn.h"

#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "home/tutorial/BeginnersGuide.h"
#include "home/tutorial/GuideStep.h"
#include "home/unlock/UnLockLeader.h"

namespace kvor {
namespace {

constexpr int kDimming = 180;
constexpr float kBannerRise = 135;

Ref<Action> flyTo(Point target) {
    return act::sequence({act::delay(0.6f), act::moveTo(0.5f, target), act::delay(1), act::fadeOut(0.5f)});
}

}  // namespace

Ref<UnLockBtn> UnLockBtn::create() {
    return make<UnLockBtn>();
}

UnLockBtn::UnLockBtn() : ModalLayer(TouchPriority::Popup) {}

void UnLockBtn::SetTarget(const std::string& icon, Point target) {
    GlobalData::LoadResources(eResources::Unlock);
    dim(kDimming);
    const Point centre = winSize().centre();

    Sprite* glow = add(Sprite::create("kq_3.png"), {.at = centre, .z = 1});
    glow->runAction(act::forever(act::rotateBy(1, 360)));
    // Growing takes 0.4 s, as long as the icon's fade and shrink (0.1 + 0.3), so both take off
    // together; flyTo adds 2.6 s, which closes the layer after 3 s.
    glow->runAction(
        act::sequence({act::scaleTo(0.4f, 2), flyTo(target), act::call({this, &UnLockBtn::onActionEnd})}));

    add(Sprite::create(icon), {.at = centre, .scale = 2, .z = 1})
        ->runAction(act::sequence({act::fadeIn(0.1f), act::scaleTo(0.3f, 1), flyTo(target)}));
    add(Sprite::create("kq_2.png"), {.at = centre + Point{0, kBannerRise}, .scale = 3, .z = 1})
        ->runAction(act::sequence({act::scaleTo(0.4f, 1), act::delay(1), act::fadeOut(0.5f)}));
}

void UnLockBtn::onActionEnd() {
    close();
    // Reading the flag also clears it, so one setting shows the hint once.
    if (std::exchange(game().hint8Pending, false))
        BeginnersGuide::ShowGuide(GuideStep::NewCardFilterHint);
}

void UnLockBtn::onExit() {
    UnLockLeader::unloadRevealAnimations();
    GlobalData::RemoveResources(eResources::Unlock);
    ModalLayer::onExit();
}

}  // namespace kvor

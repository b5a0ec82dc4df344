/*
 * Shows a number that drops once per real second and sends a notification when it runs out.
 * `create` puts the panel in the scene before telling the server that this client waits. Running
 * out only stops the ticking: the panel stays until the notification that `Quit` observes arrives
 * or `Hide` is called.
 */
#include "modes/pvp/UICountDown.h"

#include <cmath>

#include "core/GlobalData.h"
#include "core/Notifications.h"
#include "core/SceneOrder.h"
#include "core/text/Text.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTitleText = 20287;

constexpr auto kPanelPicture = "1c008.png";
constexpr Rect kPanelCentre{60, 60, 172, 1};
constexpr Size kPanelSize{300, 200};
constexpr Point kTitleAt{150, 180};
constexpr float kTitleSize = 26;
constexpr Point kNumberAt{150, 85};
constexpr float kNumberSize = 60;
constexpr float kTickSeconds = 1;

}  // namespace

Ref<UICountDown> UICountDown::create(float seconds) {
    auto panel = make<UICountDown>(seconds);
    runningScene().add(panel, {.z = ZOrder::Dialog, .tag = Tag::PvpCountDown});
    service().PvpWait();
    return panel;
}

UICountDown::UICountDown(float seconds) : initial_(seconds), remaining_(seconds) {
    NineSlice* panel =
        add(NineSlice::create(kPanelPicture, kPanelCentre, kPanelSize), {.at = winSize().at(0.8f, 0.8f)});
    panel->add(Label::create(text(kTitleText), kTitleSize), {.at = kTitleAt});
    number_ = panel->add(Label::create("", kNumberSize), {.at = kNumberAt});
    showRemaining();
    schedule(&UICountDown::tick, {.interval = kTickSeconds});
}

void UICountDown::Hide() {
    runningScene().removeChildByTag(Tag::PvpCountDown);
}

void UICountDown::onEnter() {
    Layer::onEnter();
    notifications().addObserver(Notification::PvpWaitingTimeOk, {this, &UICountDown::Quit});
}

void UICountDown::onExit() {
    notifications().removeAllObservers(this);
    removeAllChildren();
    Layer::onExit();
}

void UICountDown::tick(float seconds) {
    // Real seconds, like the server's limit, whatever speed the battle runs at.
    elapsed_ += seconds;
    // Scheduler time runs faster with the time scale. At scale 2 the first tick gives 1 / 2, which
    // is too little, and the second gives 2 / 2 = 1, which counts.
    if (elapsed_ / director().timeScale() < 1)
        return;
    elapsed_ = 0;
    // Zero is shown for a full second before the time is over: a start at 3 shows 3, 2, 1, 0, and
    // the fourth count sends the message.
    if (remaining_ > 0) {
        remaining_ -= 1;
        showRemaining();
        return;
    }
    unschedule(&UICountDown::tick);
    onMessage(Notification::PvpWaitingTimeOut);
}

void UICountDown::showRemaining() {
    // A fractional start can pass below zero, as 0.5 becomes -0.5; the clamp keeps the display at
    // 0.
    number_->setText(std::to_string(static_cast<int>(std::floor(std::max(remaining_, 0.0f)))));
}

void UICountDown::Quit() {
    removeFromParent();
}

}  // namespace kvor

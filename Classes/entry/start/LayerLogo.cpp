/*
 * Runs the opening sequence: it claims touches, stores the platform's facts in AndroidSDK, fades
 * one or two logos in and out, then plays the video and opens the start screen. Each logo's action
 * ends in a callback that starts the next step, so no timer or update is needed. The facts come
 * first because the start screen picks its buttons by PlatformNum.
 */
#include "entry/start/LayerLogo.h"

#include "core/platform/AndroidSDK.h"
#include "engine/render/Pictures.h"
#include "entry/start/StartLayer.h"

namespace kvor {
namespace {

constexpr auto kFirstLogo = "logo.png";
/// A publisher's, which only some packages carry.
constexpr auto kSecondLogo = "logo2.png";
constexpr auto kIntroVideo = "begin.mp4";
constexpr int kTouchPriority = -200;

void readDeviceFacts() {
    AndroidSDK::PlatformNum = AndroidSDK::GetPlatformNum();
    AndroidSDK::AppVersion = AndroidSDK::GetAppVersion();
    AndroidSDK::AbsolutePath = AndroidSDK::GetAbsolutePath();
    AndroidSDK::isWIFI = AndroidSDK::GetAPNType() == "WIFI";
    logInfo("Platform %d, version %s, folder %s, Wi-Fi %d", AndroidSDK::PlatformNum, AndroidSDK::AppVersion.c_str(),
            AndroidSDK::AbsolutePath.c_str(), AndroidSDK::isWIFI);
}

}  // namespace

Ref<LayerLogo> LayerLogo::create() {
    return makeInitialised<LayerLogo>();
}

bool LayerLogo::init() {
    listenToTouches(kTouchPriority, Swallow::Yes);
    readDeviceFacts();
    showLogo(kFirstLogo, 0, {this, &LayerLogo::onLogo1End});
    return true;
}

void LayerLogo::showLogo(const char* picture, int z, Callback<Node*> then) {
    Sprite* logo = add(Sprite::create(picture), {.at = winSize().centre(), .z = z});
    logo->setOpacity(0);
    // The callback stands last in the sequence, so the next step waits until the logo has faded
    // out.
    logo->runAction(act::sequence({act::fadeIn(1), act::delay(1), act::fadeOut(1), act::call(std::move(then))}));
}

void LayerLogo::onLogo1End() {
    // Without the second picture its end handler is called directly, and the start screen still
    // follows.
    if (pictureExists(kSecondLogo))
        showLogo(kSecondLogo, 1, {this, &LayerLogo::onLogo2End});
    else
        onLogo2End();
}

void LayerLogo::onLogo2End() {
    AndroidSDK::PlayVideo(kIntroVideo);
    removeFromParent();
    showScreen(StartLayer::create(), {.z = ZOrder::StartScreen, .tag = Tag::StartScreen});
}

}  // namespace kvor

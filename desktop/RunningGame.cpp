#include "desktop/RunningGame.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/AppDelegate.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"

namespace desktop {
namespace {

constexpr float kNarrowestAspect = 1.5f;

/// A narrower window shows the frame between bars.
engine::Size logicalFrame(engine::Size screen) {
    return {std::max(screen.width, screen.height * kNarrowestAspect), screen.height};
}

}  // namespace

RunningGame::RunningGame(const Profile& profile, const Device& device, kvor::CredentialStore& credentials)
    : host_(profile, device), application_(std::make_unique<kvor::AppDelegate>()) {
    engine::files::setWritableFolder(profile.folder().string() + "/");
    engine::director().setFrameSize(logicalFrame(device.screen));
    kvor::setJavaHost(&host_);
    kvor::setCredentialStore(&credentials);
    kvor::SDKDelegate::getInstance()->platformKind = device.platformKind;
    DesktopJavaHost::start();

    if (!application_->applicationDidFinishLaunching()) {
        tearDown();
        throw std::runtime_error("The game cannot start without its data.");
    }
}

RunningGame::~RunningGame() {
    tearDown();
}

void RunningGame::enterBackground() {
    if (!std::exchange(inBackground_, true))
        application_->applicationDidEnterBackground();
}

void RunningGame::enterForeground() {
    if (std::exchange(inBackground_, false))
        application_->applicationWillEnterForeground();
}

void RunningGame::tearDown() {
    engine::http::cancelAll();
    // The screens leave while the shared state is still there for them: the root layer saves the settings.
    engine::director().shutDown();
    application_.reset();
    // The shared state has let go of nodes of its own.
    engine::director().shutDown();

    kvor::setCredentialStore(nullptr);
    kvor::setJavaHost(nullptr);
}

}  // namespace desktop

/*
 * Starts the game, suspends and resumes it, and takes its singletons down. Launching checks the
 * tables, fixes the resolution and starts the SDK before the first scene runs. Going to the
 * background stops drawing and music and saves the settings; coming back undoes this and
 * reconnects if a login can be restored.
 */
#include "core/AppDelegate.h"

#include "core/GlobalData.h"
#include "core/HelloWorld.h"
#include "core/LocalRecord.h"
#include "core/platform/GameStepManager.h"
#include "core/platform/SDKDelegate.h"
#include "core/platform/TalkingDataManager.h"
#include "core/player/userManager.h"
#include "core/text/GuideWords.h"
#include "core/text/SensitiveWords.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/audio/Audio.h"
#include "entry/account/WendaroServer.h"
#include "entry/update/CurlHttp.h"
#include "modes/league/PvpManager.h"
#include "server/Service.h"

namespace kvor {

namespace {

constexpr float kFrameInterval = 1.0f / 30;

void chooseResolution() {
    const Size frame = director().frameSize();
    const float aspect = frame.width / frame.height;
    logInfo("AD %f,(%f,%f)", aspect, frame.width, frame.height);
    // A screen at least as wide in proportion as the design keeps the design's height and gains
    // room at the sides; a narrower one is fitted so that the whole design area stays visible.
    const bool wideEnough = aspect >= kDesignSize.width / kDesignSize.height;
    director().setDesignResolution(kDesignSize,
                                   wideEnough ? ResolutionPolicy::FixedHeight : ResolutionPolicy::ShowAll);
}

// The first call creates the shared state, which loads the tables. Every unreadable file is
// logged, so one failed start names them all.
bool tablesAreReadable() {
    for (const std::string& file : game().unreadableTables)
        logError("Cannot read the table %s", file.c_str());
    return game().unreadableTables.empty();
}

bool canRestoreLogin() {
    // The network thread shares this text. The lock ends with the return, so it is no longer held
    // when the reconnection starts.
    const std::lock_guard lock(Service::sessionMutex);
    return !game().reSignText.empty();
}

}  // namespace

AppDelegate::~AppDelegate() {
    // The settings are saved under the own player's id, so they go while the player is still known.
    LocalRecord::deleteInstance();
    // The service goes before the global data, whose clean-up clears the login members shared with
    // the network thread without locking.
    Service::deleteInstance();
    GlobalData::deleteInstance();
    userManager::deleteInstance();
    PvpManager::deleteInstance();
    GuideWords::DeleteInstence();
    SensitiveWords::DeleteInstence();
    WendaroServer::DeleteInstance();
    GameStepManager::deleteInstance();
    TalkingDataManager::deleteInstance();
    CurlHttp::deleteInstance();
    SDKDelegate::deleteInstance();
    clearArmatureCache();
}

bool AppDelegate::applicationDidFinishLaunching() {
    if (!tablesAreReadable())
        return false;
    chooseResolution();
    director().setFrameInterval(kFrameInterval);
    SDKDelegate::getInstance()->initSDK();
    director().runScene(HelloWorld::scene());
    TalkingDataManager::shared()->onStart();
    // The root layer has added the skill table.
    return tablesAreReadable();
}

void AppDelegate::applicationDidEnterBackground() {
    director().stopAnimation();
    audio::pauseMusic();
    // The system may end an app in the background without running its destructor, so this may be
    // the last chance to save.
    settings().saveData();
}

void AppDelegate::applicationWillEnterForeground() {
    // While `external` is set, the pause window is shown and this method does not restart the
    // animation.
    if (SDKDelegate* sdk = SDKDelegate::getInstance(); sdk->external)
        sdk->ShowPauseWindow();
    else
        director().startAnimation();
    if (settings().isMusicOn)
        audio::resumeMusic();
    // `isLoggedIn` stays as it is: a login that was under way still has to load the player.
    if (canRestoreLogin()) {
        UIWaitingWindow::CreateWaitingWindow(true);
        service().reconnectCommand();
    }
}

}  // namespace kvor

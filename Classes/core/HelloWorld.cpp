/*
 * Builds the application's scene and runs the client from its root layer. `scene` registers the
 * layer, records the scene in the shared game state and then adds the logo. `init` schedules two
 * callbacks: `update` runs the service, and `UpdatePerSecond` drives the music, daily reset,
 * broadcast and energy rules. The back key leads to one of two exit dialogs, chosen by platform.
 */
#include "core/HelloWorld.h"

#include "core/GlobalData.h"
#include "core/LocalRecord.h"
#include "core/platform/AndroidSDK.h"
#include "core/platform/GameStepManager.h"
#include "core/platform/SDKDataManager.h"
#include "core/platform/WendaroSDK.h"
#include "core/text/SensitiveWords.h"
#include "core/widgets/CMessageBox.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"
#include "entry/start/LayerLogo.h"
#include "server/Service.h"

namespace kvor {

namespace {

constexpr Timing kTick{.interval = 1, .delay = 3};
constexpr int kLaunchStep = 1;
constexpr int kExitQuestionText = 31050;
constexpr int kPlatformsWithExitDialog[] = {2001, 2005, 3001};

bool sdkOwnsExitDialog() {
    return std::ranges::count(kPlatformsWithExitDialog, AndroidSDK::GetPlatformNum()) > 0;
}

void loadCommonSheets() {
    loadSheet("artresource/UI/UI_IP5.plist");
    for (const eResources group : {eResources::Common, eResources::CommonCards, eResources::CommonWidgets})
        GlobalData::LoadResources(group);
}

}  // namespace

Ref<Scene> HelloWorld::scene() {
    Ref<Scene> scene = Scene::create();
    registerScreen(kScreenKey, scene->add(create()));
    // Until this is set `runningScene()` throws, so nothing that runs while the layer is being
    // created may call it.
    game().runningScene = scene;
    scene->add(LayerLogo::create());
    return scene;
}

Ref<HelloWorld> HelloWorld::create() {
    return makeInitialised<HelloWorld>();
}

bool HelloWorld::init() {
    scheduleUpdate();
    schedule(&HelloWorld::UpdatePerSecond, kTick);
    GameStepManager::getInstance()->Send(kLaunchStep);

    // Comes before the sheets and the skill table load, so that their files can be found in
    // `Update/`.
    files::setSearchFolders({files::writableFolder() + "Update/"});
    loadCommonSheets();
    game().loadSkillTable();
    // Seeds the generator behind `randomIndex`; two launches with the same `now()` draw the same
    // numbers.
    srand48(now());
    audio::setEffectsVolume(1);
    audio::setMusicVolume(1);

    game().setGlobalLayer(this);
    setKeysEnabled(true);
    return true;
}

void HelloWorld::update(float /*seconds*/) {
    // A handler that fails must not stop the frame loop.
    try {
        service().Run();
    } catch (const std::exception& failure) {
        logError("A reply handler failed: %s", failure.what());
    } catch (...) {
        logError("A reply handler failed");
    }
}

void HelloWorld::UpdatePerSecond() {
    game().LoopBackGroundMusic();
    game().ResetDataAt24OClock();
    game().LoopBroadcast();
    game().AddEnergyEvery5Minutes();
}

void HelloWorld::keyBackClicked() {
    logInfo("keyBackClicked");
    if (sdkOwnsExitDialog()) {
        // On these platforms the game's own box never opens, and until `InitOK` is set the key is
        // only logged.
        if (SDKDataManager::InitOK)
            WendaroSDK::ExitGame();
        return;
    }
    // A second press while the box is open must not stack another one.
    if (runningScene().childByTag<CMessageBox>(Tag::ExitBox))
        return;
    const auto box = CMessageBox::create({
        .title = text(Text::NoticeTitle),
        .text = text(kExitQuestionText),
        .buttons = {text(Text::Cancel), text(Text::Ok)},
        .onButton = {this, &HelloWorld::OnBtnBack},
    });
    runningScene().addChild(box, ZOrder::ExitBox, Tag::ExitBox);
    box->listenToTouches(TouchPriority::ExitBox, Swallow::Yes);
}

// Depends on the order of `buttons`: Cancel stands first, so any other button means Ok and leaves
// the game.
void HelloWorld::OnBtnBack(MenuItem* button) {
    if (!isButton(button, BoxButton::First))
        WendaroSDK::ExitGame();
}

void HelloWorld::keyMenuClicked() {
    logInfo("keyMenuClicked");
    AndroidSDK::KeyMenu();
}

void HelloWorld::onExit() {
    // Also saves the settings; a later `settings()` call would start again from the defaults.
    LocalRecord::deleteInstance();
    SensitiveWords::DeleteInstence();
    audio::end();
    Layer::onExit();
}

}  // namespace kvor

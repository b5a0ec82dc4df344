#include "core/platform/GameStepManager.h"

#include <memory>

#include "core/GlobalData.h"
#include "core/platform/AndroidSDK.h"
#include "core/platform/TalkingDataManager.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefaults.h"

namespace kvor {
namespace {

std::unique_ptr<GameStepManager> instance;

}  // namespace

GameStepManager* GameStepManager::getInstance() {
    if (!instance)
        instance = std::make_unique<GameStepManager>();
    return instance.get();
}

void GameStepManager::deleteInstance() {
    instance.reset();
}

void GameStepManager::Send(int step) {
    if (engine::userDefaults().getBool(kFinishedKey))
        return;
    engine::logInfo("Step=%d", step);

    std::string& deviceId = GlobalData::getInstance()->deviceId;
    if (deviceId.empty())
        deviceId = AndroidSDK::GetDeviceId();
    if (deviceId.empty())
        deviceId = AndroidSDK::GetAndroidId();

    const std::string number = std::to_string(step);
    TalkingDataManager::shared()->onEvent("step_" + number, {{"step", number}});
}

}  // namespace kvor

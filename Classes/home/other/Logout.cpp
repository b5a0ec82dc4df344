#include "core/GlobalData.h"
#include "core/LocalRecord.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/platform/SDKDelegate.h"
#include "core/player/userManager.h"
#include "entry/start/StartLayer.h"
#include "home/other/UIother.h"
#include "home/rewards/DailyAttendance.h"
#include "server/Service.h"

namespace kvor {
namespace {

/// Popups and overlays are not registered, and would block the start screen.
void clearScene() {
    closeScreensExcept(Keep::Root);
    const Node* root = findScreen(ScreenKey::Root);
    for (Node* layer : std::vector(runningScene().children())) {
        if (layer != root)
            layer->removeFromParent();
    }
    setCurrentPage(eUIController::None);
    // A battle that was cut short has left the game sped up.
    director().setTimeScale(1);
}

}  // namespace

void UIother::Logout() {
    // The screens go first, because their exits still read the player.
    clearScene();
    Service::deleteInstance();
    game().deleteSavedAccount();
    game().CleanData();
    DailyAttendance::clearData();
    userManager::getSingle()->del(game().userName);

    showScreen(StartLayer::create(), {.z = ZOrder::StartScreen, .tag = Tag::StartScreen});
    settings().loadData();
    SDKDelegate::getInstance()->SetToolBarVisible(false);
    service().breakConnect();
}

void UIother::KickOffCallback() {
    Logout();
}

}  // namespace kvor
